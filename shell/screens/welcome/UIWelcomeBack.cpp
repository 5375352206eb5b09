// The welcome-back screen and its flow.
#include "shell/screens/welcome/UIWelcomeBack.h"

#include <fmt/format.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "progress/UserData.h"
#include "shell/screens/general/CurrentActionButton.h"

namespace UITemplate {

using Scripts::General::CurrentActionButton;

namespace {

// Lays out the welcome-back screen for an amount, then runs a routine that waits for the player's
// choice, pays the coins, saves and reports through the end callback. Initialize attaches the
// buttons to two action members, and each new flow fills those members with handlers tied to its
// own choice. The flow does not hide the screen itself.
void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

template <class T>
void Show(const Engine::Handle<T>& component, bool shown) {
    if (T* target = component.Get()) target->GetGameObject().SetActive(shown);
}

}  // namespace

UIWelcomeBack::UIWelcomeBack(const Refs& refs)
    : _coinView(refs.coinView),
      _adCoinView(refs.adCoinView),
      _skipButton(refs.skipButton),
      _claimButton(refs.claimButton),
      _adButton(refs.adButton),
      _mulText(refs.mulText),
      _welcomeBackMessage(refs.welcomeBackMessage),
      _firstLoginMessage(refs.firstLoginMessage),
      _message(refs.message) {}

void UIWelcomeBack::Initialize() {
    Close();
    CurrentActionButton::Attach(_skipButton.Get(), *this, _skipButtonAction);
    // Claim shares the skip action because both take the plain amount; Activate shows one or the
    // other, never both.
    CurrentActionButton::Attach(_claimButton.Get(), *this, _skipButtonAction);
    CurrentActionButton::Attach(_adButton.Get(), *this, _adButtonAction);
    if (Engine::Text* text = _mulText.Get()) text->SetText(fmt::format("x{}", _multiple));
}

void UIWelcomeBack::Activate(int coinAmount, bool first) {
    GetGameObject().SetActive(true);
    Show(_welcomeBackMessage, !first);
    Show(_firstLoginMessage, first);
    if (Engine::Text* text = _message.Get()) text->SetText(first ? "Bonus Money" : "Earned while offline");
    Show(_skipButton, !first);
    Show(_adButton, !first);
    Show(_claimButton, first);
    if (auto* view = _coinView.Get()) view->Output(static_cast<float>(coinAmount));
    // For 100 coins and a factor of 3 this shows 300, the sum Flow pays after a watched
    // advertisement.
    if (auto* view = _adCoinView.Get()) view->Output(static_cast<float>(coinAmount * _multiple));
    // An earlier flow may still be waiting, and a late advertisement completion could make it pay
    // as well as the new one.
    if (_flow) StopRoutine(_flow);
    _flow = StartRoutine(Flow(coinAmount));
}

Engine::Routine UIWelcomeBack::Flow(int coinAmount) {
    struct Choice {
        bool boost = false;
        bool skip = false;
    };
    // Shared with the handlers and the advertisement's completion, which may come after the flow.
    auto choice = std::make_shared<Choice>();
    _adButtonAction = [this, choice] {
        // Without an advertisement action a press does nothing. A false result leaves boost unset,
        // so the flow keeps waiting and the player can still try again or skip.
        if (_rewardAdAction) _rewardAdAction([choice](bool watched) { choice->boost = watched; });
    };
    _skipButtonAction = [choice] { choice->skip = true; };

    // Named, not a temporary: g++ 12 destroys a co_await's temporaries twice when a waiting routine is
    // stopped.
    auto chosen = Engine::WaitUntil([choice] { return choice->boost || choice->skip; });
    co_await chosen;

    // Boost wins when both flags are set by the time the wait ends.
    const int earned = choice->boost ? coinAmount * _multiple : coinAmount;
    User::Data::Coin += static_cast<float>(earned);
    // Saving comes before the end callback, so whatever the callback does starts from a stored
    // balance.
    User::Data::StaticSave();
    if (_flowEndAction) _flowEndAction(choice->boost);
}

}  // namespace UITemplate
