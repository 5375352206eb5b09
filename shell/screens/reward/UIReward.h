// The reward screen after a won run: the base reward, the roulette's boosted amount and the get-coin button.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "shell/screens/general/CoinView.h"
#include "shell/screens/reward/RatioRoulette.h"
#include "shell/screens/reward/UIRewardParameters.h"

namespace UITemplate {

// When the scene gives the roulette a stop button, the roulette swings from the start of the flow and its
// stop button plays a rewarded advertisement: watched to the end, the flow ends with the ratio the arrow
// stopped at; otherwise the arrow swings on. The get-coin button always takes the plain reward.
class UIReward final : public Engine::Component {
  public:
    using RewardAdAction = std::function<void(std::function<void(bool)>)>;

    struct Refs {
        Scripts::Reward::UIRewardParameters parameters;
        Scripts::Reward::Roulette::RatioRoulette* roulette = nullptr;
        Engine::Button* getCoinButton = nullptr;
        Scripts::General::CoinView* adCoinView = nullptr;
        Scripts::General::CoinView* baseCoinView = nullptr;
        Scripts::General::CoinView* holdCoinView = nullptr;
    };

    UIReward() = default;
    explicit UIReward(const Refs& refs);

    void Initialize() { GetGameObject().SetActive(false); }
    // Shows the screen and starts its flow, replacing one still running.
    void Activate(int baseCoinAmount);
    void Close() { GetGameObject().SetActive(false); }

    void SetReadHoldCoinFunc(std::function<int()> func) { _readHoldCoinFunc = std::move(func); }
    void SetRewardAdAction(RewardAdAction action) { _rewardAdAction = std::move(action); }
    void SetCoinControlAction(std::function<void(int)> action) { _coinControlAction = std::move(action); }
    void SetConfirmBoostRatioAction(std::function<void(float)> action) {
        _confirmBoostRatioAction = std::move(action);
    }
    void SetFlowEndAction(std::function<void(bool)> action) { _flowEndAction = std::move(action); }

    Engine::Button* GetCoinButton() const { return _getCoinButton.Get(); }
    Scripts::Reward::Roulette::RatioRoulette* Roulette() const { return _roulette.Get(); }

  private:
    // What the flow's listeners report; a ratio above 0 ends the flow.
    struct Choice {
        float ratio = 0.f;
        float stoppedAt = 0.f;
        bool adShowing = false;
    };

    Engine::Routine Flow(int baseCoinAmount);
    // Keeps the arrow swinging and plays the advertisement when a player stopped it.
    void SpinRoulette(const std::shared_ptr<Choice>& choice);
    Engine::Routine ShowAdAmount(int baseCoinAmount);
    Engine::Routine DelayGetCoinButton();
    void ShowHoldCoin();

    Scripts::Reward::UIRewardParameters _parameters;
    Engine::Handle<Scripts::Reward::Roulette::RatioRoulette> _roulette;
    Engine::Handle<Engine::Button> _getCoinButton;
    Engine::Handle<Scripts::General::CoinView> _adCoinView;
    Engine::Handle<Scripts::General::CoinView> _baseCoinView;
    Engine::Handle<Scripts::General::CoinView> _holdCoinView;
    std::function<int()> _readHoldCoinFunc;
    RewardAdAction _rewardAdAction;
    std::function<void(int)> _coinControlAction;
    std::function<void(float)> _confirmBoostRatioAction;
    std::function<void(bool)> _flowEndAction;
    Engine::RoutineHandle _flow;
};

}  // namespace UITemplate
