// The retry screen after a lost run: retry, retry after an advertisement, or skip.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "shell/screens/general/CoinView.h"

namespace UITemplate {

class UIRetry final : public Engine::Component {
  public:
    using RewardAdAction = std::function<void(std::function<void(bool)>)>;

    struct Refs {
        Scripts::General::CoinView* coinView = nullptr;
        Engine::Button* retryButton = nullptr;
        Engine::Button* retryAdButton = nullptr;
        Engine::Button* skipButton = nullptr;
    };

    UIRetry() = default;
    explicit UIRetry(const Refs& refs)
        : _coinView(refs.coinView),
          _retryButton(refs.retryButton),
          _retryAdButton(refs.retryAdButton),
          _skipButton(refs.skipButton) {}

    // Hides the screen and attaches the buttons to the current flow's handlers.
    void Initialize();
    // Shows the screen and starts its flow; the screen stays shown until its owner closes it. The retry-ad
    // button shows only when a rewarded-advertisement action is set.
    void Activate();
    void Close() { GetGameObject().SetActive(false); }

    void SetRewardAdAction(RewardAdAction action) { _rewardAdAction = std::move(action); }
    void SetFlowEndAction(std::function<void(bool)> action) { _flowEndAction = std::move(action); }

    Scripts::General::CoinView* CoinView() const { return _coinView.Get(); }

  private:
    Engine::Routine Flow();
    // Without the advertisement button the retry button takes its place, so the panel shows no gap.
    void PlaceRetryButton(bool adShown);

    Engine::Handle<Scripts::General::CoinView> _coinView;
    Engine::Handle<Engine::Button> _retryButton;
    Engine::Handle<Engine::Button> _retryAdButton;
    Engine::Handle<Engine::Button> _skipButton;
    RewardAdAction _rewardAdAction;
    std::function<void(bool)> _flowEndAction;
    std::function<void()> _retryAdAction;
    std::function<void()> _retryAction;
    std::function<void()> _skipAction;
    Engine::RoutineHandle _flow;
    std::optional<Engine::Vector2> _retryHome;
};

}  // namespace UITemplate
