// The retry screen and its flow.
#include "shell/screens/retry/UIRetry.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/screens/general/CurrentActionButton.h"

namespace UITemplate {

using Scripts::General::CurrentActionButton;

void UIRetry::Initialize() {
    Close();
    CurrentActionButton::Attach(_retryAdButton.Get(), *this, _retryAdAction);
    CurrentActionButton::Attach(_skipButton.Get(), *this, _skipAction);
    CurrentActionButton::Attach(_retryButton.Get(), *this, _retryAction);
}

void UIRetry::Activate() {
    GetGameObject().SetActive(true);
    // The retry-ad button would do nothing without an advertisement to play.
    if (auto* button = _retryAdButton.Get())
        button->GetGameObject().SetActive(static_cast<bool>(_rewardAdAction));
    PlaceRetryButton(static_cast<bool>(_rewardAdAction));
    if (_flow) StopRoutine(_flow);
    _flow = StartRoutine(Flow());
}

void UIRetry::PlaceRetryButton(bool adShown) {
    auto* retry = _retryButton.Get();
    auto* ad = _retryAdButton.Get();
    if (retry == nullptr || ad == nullptr) return;
    auto* retryRect = retry->GetComponent<Engine::RectTransform>();
    const auto* adRect = ad->GetComponent<Engine::RectTransform>();
    if (retryRect == nullptr || adRect == nullptr) return;
    if (!_retryHome) _retryHome = retryRect->AnchoredPosition();
    retryRect->SetAnchoredPosition(adShown ? *_retryHome : adRect->AnchoredPosition());
}

Engine::Routine UIRetry::Flow() {
    struct Choice {
        bool retry = false;
        bool skip = false;
    };
    // Shared with the handlers and the advertisement's completion, which may come after the flow.
    auto choice = std::make_shared<Choice>();
    _retryAdAction = [this, choice] {
        if (_rewardAdAction) _rewardAdAction([choice](bool watched) { choice->retry = watched; });
    };
    _skipAction = [choice] { choice->skip = true; };
    _retryAction = [choice] { choice->retry = true; };

    // Named, not a temporary: g++ 12 destroys a co_await's temporaries twice when a waiting routine is
    // stopped.
    auto chosen = Engine::WaitUntil([choice] { return choice->retry || choice->skip; });
    co_await chosen;

    if (_flowEndAction) _flowEndAction(choice->retry);
}

}  // namespace UITemplate
