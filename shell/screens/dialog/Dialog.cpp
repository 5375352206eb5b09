// The modal dialog: its answers, layout and open/close animation.
#include "shell/screens/dialog/Dialog.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "shell/screens/general/TextMetrics.h"

namespace Torvane::TVUL::Utils {

namespace {

// Runs a dialog through opening, answer and closing. Open sets the texts and listeners, fires the
// animator and starts WaitOpened, which enables the buttons once the animation is done; Close
// drops the listeners and starts WaitClosed, which deactivates the object once it is hidden. The
// _isOpening flag tells the two routines which way the dialog is heading, and _transition holds
// the one that is running. An answer stays readable after the close, until the next Open resets
// it.
void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

// Any of the pointers may be null: each is kept as a handle and checked where it is used, so a
// dialog without, say, a sub-title still works.
Dialog::Dialog(const Refs& refs)
    : _objTitle(refs.objTitle),
      _objYesNo(refs.objYesNo),
      _objOnlyOk(refs.objOnlyOk),
      _dialog(refs.dialog),
      _animator(refs.animator),
      _buttonYes(refs.buttonYes),
      _buttonNo(refs.buttonNo),
      _black(refs.black),
      _titleText(refs.titleText),
      _titleSubText(refs.titleSubText),
      _mainText(refs.mainText),
      _trfOverlayContent(refs.trfOverlayContent) {
    for (Engine::Button* button : refs.buttonsClose) _buttonsClose.emplace_back(button);
}

void Dialog::Awake() {
    if (auto* rect = GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({0.f, 0.f});
    _inputType = INPUT_TYPE::NONE;
}

void Dialog::Open(TYPE type, const DialogParams& params) {
    _type = type;
    _inputType = INPUT_TYPE::NONE;
    // The previous opening's listeners go first, or one press would run the callbacks of both
    // openings.
    RemoveListeners();

    GetGameObject().SetActive(true);
    // Opening a dialog that is already open swaps its content without playing the animation again.
    if (!_isOpening) {
        if (Engine::Animator* animator = _animator.Get()) {
            // A close trigger still pending from the last Close could otherwise shut the dialog
            // just after it opens.
            animator->ResetTrigger(std::string(CLOSE_TRIGGER));
            animator->SetTrigger(std::string(OPEN_TRIGGER));
        }
    }
    _isOpening = true;

    _callback = params.callback;
    const bool yesNo = type == TYPE::YES_NO;
    Show(_objOnlyOk, !yesNo);
    Show(_objYesNo, yesNo);
    if (yesNo) {
        if (auto* yes = _buttonYes.Get()) yes->OnClick().Add(*this, [this] { OnButtonYES(); });
        if (auto* no = _buttonNo.Get()) no->OnClick().Add(*this, [this] { OnButtonNO(); });
    }
    // One listener for both, so that the close emptying the button's listeners still lets the callback run.
    for (const auto& handle : _buttonsClose) {
        if (Engine::Button* button = handle.Get()) {
            // The callback is captured by value because params belongs to the caller and may be
            // gone when the button is pressed.
            button->OnClick().Add(*this, [this, callback = params.callback] {
                // Closing comes first, so a callback that opens the dialog again is not undone by
                // this close.
                OnButtonClose();
                if (callback) callback();
            });
        }
    }

    // Must follow the switching of the OK and YES/NO groups, since only buttons active in the
    // hierarchy are changed. Presses are held off until WaitOpened ends.
    SetButtonsInteractable(false);
    Layout(params);

    // An earlier opening still waiting would otherwise go on to apply its own enableTouchBlack to
    // this one.
    if (_transition) StopRoutine(_transition);
    _transition = StartRoutine(WaitOpened(params.enableTouchBlack));
}

Engine::GameObject* Dialog::OpenWithPrefab(TYPE type, const DialogParams& params,
                                           const Engine::GameObject* prefab) {
    Open(type, params);
    // Old content is cleared before the copy is made, or the copy would be destroyed with it.
    ClearOverlayContent();
    Engine::RectTransform* overlay = _trfOverlayContent.Get();
    // The dialog is already open at this point, so a null result means no extra content, not a
    // failed opening.
    if (prefab == nullptr || overlay == nullptr) return nullptr;
    return &Engine::GameObject::Instantiate(*prefab, &overlay->GetTransform());
}

void Dialog::Close() {
    RemoveListeners();
    // The trigger is fired only on the way from open to closed, so a repeated Close leaves none
    // pending.
    if (_isOpening) {
        if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(std::string(CLOSE_TRIGGER));
    }
    _isOpening = false;
    ClearOverlayContent();
    // An inactive dialog has nothing left to hide, so no routine is started for it.
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (_transition) StopRoutine(_transition);
    _transition = StartRoutine(WaitClosed());
}

void Dialog::OnButtonYES() {
    Answer(INPUT_TYPE::YES);
}

void Dialog::OnButtonNO() {
    Answer(INPUT_TYPE::NO);
}

void Dialog::OnButtonClose() {
    // Closing a YES/NO dialog counts as NO; an OK dialog keeps NONE.
    if (_type == TYPE::YES_NO) _inputType = INPUT_TYPE::NO;
    Close();
}

void Dialog::Answer(INPUT_TYPE answer) {
    _inputType = answer;
    // Without a callback the answer is only recorded: the dialog stays open until Close is called,
    // and the caller reads the answer through GetInputType.
    if (!_callback) return;
    // Moved out and cleared before the call, so the same callback cannot run a second time if
    // Answer is entered again.
    const std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    callback();
    Close();
}

void Dialog::RemoveListeners() {
    // Clear drops every listener of the button, including those added from outside the dialog.
    if (auto* yes = _buttonYes.Get()) yes->OnClick().Clear();
    if (auto* no = _buttonNo.Get()) no->OnClick().Clear();
    for (const auto& handle : _buttonsClose) {
        if (Engine::Button* button = handle.Get()) button->OnClick().Clear();
    }
}

void Dialog::SetButtonsInteractable(bool interactable) {
    for (Engine::Button* button : AllButtons()) {
        if (button->GetGameObject().ActiveInHierarchy()) button->SetInteractable(interactable);
    }
}

void Dialog::ClearOverlayContent() {
    Engine::RectTransform* overlay = _trfOverlayContent.Get();
    if (overlay == nullptr) return;
    for (Engine::GameObject* child : overlay->GetGameObject().Children()) Engine::Destroy(child);
}

void Dialog::Layout(const DialogParams& params) {
    if (params.title.empty()) {
        Show(_objTitle, false);
    } else {
        Show(_objTitle, true);
        if (auto* text = _titleText.Get()) text->SetText(params.title);
    }
    if (auto* text = _titleSubText.Get()) text->SetText(params.subTitle);
    Engine::Text* main = _mainText.Get();
    // Without a main text there is nothing to measure, so the frame keeps its size.
    if (main == nullptr) return;
    main->SetText(params.main.empty() ? defaultMain : params.main);

    // Measured after SetText, so that the size belongs to the new text.
    const Engine::Vector2 preferred = UITemplate::Scripts::General::TextMetrics::PreferredSize(*main);
    // Width and height are settled separately. A preferred width of 850 gives 950, one of 500
    // gives 600 and is raised to 700, while an explicit 300 stays 300.
    const float width =
        params.width != 0 ? static_cast<float>(params.width) : std::max(preferred.x + TEXT_MARGIN, MIN_WIDTH);
    const float height = params.height != 0 ? static_cast<float>(params.height)
                                            : std::max(preferred.y + TEXT_MARGIN, MIN_HEIGHT);
    if (auto* frame = _dialog.Get()) frame->SetSizeDelta({width, height});

    using Alignment = DialogParams::TextAlignment;
    const Engine::HorizontalAlignment horizontal =
        params.alignment == Alignment::CENTER  ? Engine::HorizontalAlignment::Center
        : params.alignment == Alignment::RIGHT ? Engine::HorizontalAlignment::Right
                                               : Engine::HorizontalAlignment::Left;
    main->SetAlignment(horizontal, Engine::VerticalAlignment::Top);
}

// The option is taken by value because the routine outlives the caller's params.
Engine::Routine Dialog::WaitOpened(std::optional<bool> enableTouchBlack) {
    // Waits first for the open state to be reached, then for its animation to play to the end. The
    // animator is checked again in each round since it may vanish meanwhile; without one the
    // buttons are enabled with no wait.
    if (_animator) {
        while (_isOpening && !AnimatorIn(OPEN_STATE)) co_await Engine::WaitEndOfFrame();
        while (_animator && _animator->NormalizedTime() < 1.f) co_await Engine::WaitEndOfFrame();
    }
    SetButtonsInteractable(true);
    // Comes after the general enabling, which includes the backdrop button, so that an explicit
    // choice has the last word.
    if (Engine::Button* black = _black.Get(); black != nullptr && enableTouchBlack.has_value()) {
        black->SetInteractable(*enableTouchBlack);
    }
}

Engine::Routine Dialog::WaitClosed() {
    while (!_isOpening && _animator && !AnimatorIn(HIDE_STATE)) co_await Engine::WaitEndOfFrame();
    // Checked again after the wait, so a dialog reopened meanwhile is not hidden.
    if (!_isOpening) GetGameObject().SetActive(false);
}

bool Dialog::AnimatorIn(std::string_view state) const {
    const Engine::Animator* animator = _animator.Get();
    // A state still blending in or out does not count as reached.
    return animator != nullptr && animator->IsInState(state) && !animator->IsInTransition();
}

std::vector<Engine::Button*> Dialog::AllButtons() const {
    std::vector<Engine::Button*> buttons;
    auto add = [&buttons](const Engine::Handle<Engine::Button>& handle) {
        // Missing buttons are left out, so callers can use the pointers without a null check.
        if (Engine::Button* button = handle.Get()) buttons.push_back(button);
    };
    add(_buttonYes);
    add(_buttonNo);
    for (const auto& handle : _buttonsClose) add(handle);
    add(_black);
    return buttons;
}

}  // namespace Torvane::TVUL::Utils
