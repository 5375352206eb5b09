// The welcome-back screen: money earned while away, or a first-login bonus, with a boosted choice.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/screens/general/CoinView.h"

namespace UITemplate {

class UIWelcomeBack final : public Engine::Component {
  public:
    using RewardAdAction = std::function<void(std::function<void(bool)>)>;

    static constexpr int MULTIPLE = 3;

    struct Refs {
        Scripts::General::CoinView* coinView = nullptr;
        Scripts::General::CoinView* adCoinView = nullptr;
        Engine::Button* skipButton = nullptr;
        Engine::Button* claimButton = nullptr;
        Engine::Button* adButton = nullptr;
        Engine::Text* mulText = nullptr;
        Engine::GameObject* welcomeBackMessage = nullptr;
        Engine::GameObject* firstLoginMessage = nullptr;
        Engine::Text* message = nullptr;
    };

    UIWelcomeBack() = default;
    explicit UIWelcomeBack(const Refs& refs);

    // Hides the screen, attaches the buttons to the current flow's handlers and shows the factor.
    void Initialize();
    // Shows the screen for an amount and starts its flow: the amount, or three times it after an
    // advertisement watched to the end, is added to the player's coins and saved.
    void Activate(int coinAmount, bool first);
    void Close() { GetGameObject().SetActive(false); }

    void SetFlowEndAction(std::function<void(bool)> action) { _flowEndAction = std::move(action); }
    void SetRewardAdAction(RewardAdAction action) { _rewardAdAction = std::move(action); }

  private:
    Engine::Routine Flow(int coinAmount);

    int _multiple = MULTIPLE;
    Engine::Handle<Scripts::General::CoinView> _coinView;
    Engine::Handle<Scripts::General::CoinView> _adCoinView;
    Engine::Handle<Engine::Button> _skipButton;
    Engine::Handle<Engine::Button> _claimButton;
    Engine::Handle<Engine::Button> _adButton;
    Engine::Handle<Engine::Text> _mulText;
    Engine::Handle<Engine::GameObject> _welcomeBackMessage;
    Engine::Handle<Engine::GameObject> _firstLoginMessage;
    Engine::Handle<Engine::Text> _message;
    std::function<void(bool)> _flowEndAction;
    RewardAdAction _rewardAdAction;
    std::function<void()> _skipButtonAction;
    std::function<void()> _adButtonAction;
    Engine::RoutineHandle _flow;
};

}  // namespace UITemplate
