// A modal dialog: title, sub-title and main text with an OK button or YES and NO buttons, opened and closed
// by animation.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Torvane::TVUL::Utils {

// Asks the user for a confirmation or a YES/NO choice and reports it by callback or through
// GetInputType. A caller fills DialogParams and calls Open or OpenWithPrefab; a press then records
// the answer, runs the callback if there is one and, in the usual course, closes the dialog. Refs
// names the scene objects it drives, which it holds by handle and does not own. Buttons respond
// only once the opening animation has finished.
class Dialog final : public Engine::Component {
  public:
    enum class TYPE { OK = 0, YES_NO = 1 };
    // NONE holds from Open until YES, NO or a close button answers a YES_NO dialog; an OK dialog
    // never leaves it.
    enum class INPUT_TYPE { NONE = -1, YES = 0, NO = 1 };

    struct DialogParams {
        enum class TextAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };

        // An empty title hides the whole title object, while an empty sub-title only blanks its
        // label.
        std::string title;
        std::string subTitle;
        std::string main;
        // Run on YES, NO and the close buttons alike, without arguments.
        std::function<void()> callback;
        // 0 sizes the frame to the main text.
        int width = 0;
        // Independent of width: one can be fixed while the other follows the text.
        int height = 0;
        TextAlignment alignment = TextAlignment::LEFT;
        // Whether the backdrop button can be pressed once the dialog is open; unset, it is enabled
        // with the other buttons.
        std::optional<bool> enableTouchBlack;
    };

    static constexpr std::string_view OPEN_TRIGGER = "Open";
    static constexpr std::string_view CLOSE_TRIGGER = "Close";
    // State names carry their layer and must match the animator's own, or the waits for them would
    // not end.
    static constexpr std::string_view OPEN_STATE = "Base Layer.DialogMorphingOpen";
    static constexpr std::string_view HIDE_STATE = "Base Layer.DialogMorphingIdleHide";
    // The minimum sizes bound only a frame sized to its text; an explicit width or height may be
    // smaller.
    static constexpr float MIN_WIDTH = 700.f;
    static constexpr float MIN_HEIGHT = 400.f;
    // Room around the main text when the frame is sized to it.
    static constexpr float TEXT_MARGIN = 100.f;
    // Replaces an empty main text, so leaving that text out shows this connection error and not a
    // blank body.
    static inline const std::string defaultMain =
        "サーバとの通信に失敗しました\n電波の良いところで再度お試しください\n\nエラーコード：500";

    struct Refs {
        Engine::GameObject* objTitle = nullptr;
        Engine::GameObject* objYesNo = nullptr;
        Engine::GameObject* objOnlyOk = nullptr;
        Engine::RectTransform* dialog = nullptr;
        Engine::Animator* animator = nullptr;
        Engine::Button* buttonYes = nullptr;
        Engine::Button* buttonNo = nullptr;
        // The OK button has no field of its own: it gets a listener only by being listed here.
        std::vector<Engine::Button*> buttonsClose;
        Engine::Button* black = nullptr;
        Engine::Text* titleText = nullptr;
        Engine::Text* titleSubText = nullptr;
        Engine::Text* mainText = nullptr;
        Engine::RectTransform* trfOverlayContent = nullptr;
    };

    explicit Dialog(const Refs& refs);

    void Open(TYPE type, const DialogParams& params);
    // Opens, then puts a copy of the template (when given) as the only extra content; returns the copy.
    Engine::GameObject* OpenWithPrefab(TYPE type, const DialogParams& params,
                                       const Engine::GameObject* prefab);
    void Close();
    INPUT_TYPE GetInputType() const { return _inputType; }
    // True from Open until Close, so also while the dialog stands fully open, not just during the
    // animation.
    bool IsOpening() const { return _isOpening; }

    void OnButtonYES();
    void OnButtonNO();
    void OnButtonOpen() {}
    void OnButtonClose();

  protected:
    void Awake() override;

  private:
    void RemoveListeners();
    void Answer(INPUT_TYPE answer);
    void SetButtonsInteractable(bool interactable);
    void ClearOverlayContent();
    void Layout(const DialogParams& params);
    Engine::Routine WaitOpened(std::optional<bool> enableTouchBlack);
    Engine::Routine WaitClosed();
    bool AnimatorIn(std::string_view state) const;
    std::vector<Engine::Button*> AllButtons() const;

    Engine::Handle<Engine::GameObject> _objTitle;
    Engine::Handle<Engine::GameObject> _objYesNo;
    Engine::Handle<Engine::GameObject> _objOnlyOk;
    Engine::Handle<Engine::RectTransform> _dialog;
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::Button> _buttonYes;
    Engine::Handle<Engine::Button> _buttonNo;
    std::vector<Engine::Handle<Engine::Button>> _buttonsClose;
    Engine::Handle<Engine::Button> _black;
    TYPE _type = TYPE::OK;
    INPUT_TYPE _inputType = INPUT_TYPE::NONE;
    bool _isOpening = false;
    Engine::Handle<Engine::Text> _titleText;
    Engine::Handle<Engine::Text> _titleSubText;
    Engine::Handle<Engine::Text> _mainText;
    Engine::Handle<Engine::RectTransform> _trfOverlayContent;
    // Serves YES and NO only; the listeners of the close buttons hold their own copy.
    std::function<void()> _callback;
    // The running open or close wait; each new one stops the one before.
    Engine::RoutineHandle _transition;
};

}  // namespace Torvane::TVUL::Utils
