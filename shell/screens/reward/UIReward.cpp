// The reward screen and its flow.
#include "shell/screens/reward/UIReward.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/core/GameObject.h"
#include "shell/screens/helpers/DisposableCoroutines.h"

namespace UITemplate {

using Scripts::Helpers::DisposableCoroutines;

// Runs the reward screen as one routine that waits until a shared Choice holds a ratio above 0.
// The get-coin button writes 1 there; a stopped roulette first leaves its ratio in stoppedAt, and
// SpinRoulette turns that into an advertisement request whose success writes the ratio. Two side
// routines refresh the boosted amount and delay the get-coin button. Once a choice is made, the
// flow stops the roulette, reports the ratio and the coins, and redraws the held amount.
UIReward::UIReward(const Refs& refs)
    : _parameters(refs.parameters),
      _roulette(refs.roulette),
      _getCoinButton(refs.getCoinButton),
      _adCoinView(refs.adCoinView),
      _baseCoinView(refs.baseCoinView),
      _holdCoinView(refs.holdCoinView) {}

void UIReward::Activate(int baseCoinAmount) {
    if (auto* roulette = _roulette.Get()) roulette->Initialize(_parameters.RouletteSpeedRatio());
    GetGameObject().SetActive(true);
    if (_flow) StopRoutine(_flow);
    _flow = StartRoutine(Flow(baseCoinAmount));
}

Engine::Routine UIReward::Flow(int baseCoinAmount) {
    // Shared with the button listeners and the advertisement's completion, which may come late.
    auto choice = std::make_shared<Choice>();
    ShowHoldCoin();
    if (auto* view = _baseCoinView.Get()) view->Output(static_cast<float>(baseCoinAmount));
    if (auto* button = _getCoinButton.Get()) button->OnClick().Add(*this, [choice] { choice->ratio = 1.f; });

    // The arrow moves before the ad amount is read in each frame, so the amount never lags the arrow.
    SpinRoulette(choice);
    DisposableCoroutines sideRoutines(*this);
    sideRoutines.Add(StartRoutine(ShowAdAmount(baseCoinAmount)));
    sideRoutines.Add(StartRoutine(DelayGetCoinButton()));

    while (choice->ratio <= 0.f) {
        SpinRoulette(choice);
        co_await Engine::NextFrame();
    }

    sideRoutines.Dispose();
    if (auto* roulette = _roulette.Get()) roulette->Break();
    // Clear empties the button's whole click event, not just the listener added above.
    if (auto* button = _getCoinButton.Get()) button->OnClick().Clear();
    const float ratio = choice->ratio;
    if (_confirmBoostRatioAction) _confirmBoostRatioAction(ratio);
    if (_coinControlAction) {
        _coinControlAction(static_cast<int>(std::ceil(ratio * static_cast<float>(baseCoinAmount))));
    }
    // Read again only after both actions have run, so that coins they add can show.
    ShowHoldCoin();
    // The roulette pays 2 to 5, so a ratio of exactly 1 can only come from the get-coin button;
    // the flag is true for a boosted reward.
    if (_flowEndAction) _flowEndAction(ratio != 1.f);
}

void UIReward::SpinRoulette(const std::shared_ptr<Choice>& choice) {
    auto* roulette = _roulette.Get();
    if (roulette == nullptr || !roulette->CanBeStopped() || choice->adShowing) return;
    if (choice->stoppedAt > 0.f) {
        // Taking the value resets it, so one stop asks for one advertisement and the arrow can
        // start again afterwards.
        const float stoppedAt = std::exchange(choice->stoppedAt, 0.f);
        if (!_rewardAdAction) return;
        // Set before the call because the action may answer inside it, as UIResult does without an
        // advertisement manager; set afterwards, it would stay true and the arrow would never
        // restart.
        choice->adShowing = true;
        _rewardAdAction([choice, stoppedAt](bool watched) {
            choice->adShowing = false;
            // The get-coin button still works while the advertisement is pending, and a choice
            // already made is not overwritten.
            if (watched && choice->ratio <= 0.f) choice->ratio = stoppedAt;
        });
        return;
    }
    if (!roulette->IsRunning()) roulette->Ignite([choice](float ratio) { choice->stoppedAt = ratio; });
}

Engine::Routine UIReward::ShowAdAmount(int baseCoinAmount) {
    while (true) {
        if (auto* view = _adCoinView.Get()) {
            const float arrowRatio = _roulette ? _roulette->NowArrowRatio() : 0.f;
            // With a base of 20 and the arrow at 5, this shows 100.
            view->Output(static_cast<float>(
                static_cast<int>(std::ceil(arrowRatio * static_cast<float>(baseCoinAmount)))));
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine UIReward::DelayGetCoinButton() {
    Engine::Button* button = _getCoinButton.Get();
    if (button == nullptr) co_return;
    button->GetGameObject().SetActive(false);
    co_await Engine::WaitSeconds(_parameters.RouletteCancelButtonDelayTime());
    // The handle is asked again because the button may have gone during the wait.
    if (auto* shown = _getCoinButton.Get()) shown->GetGameObject().SetActive(true);
}

void UIReward::ShowHoldCoin() {
    if (auto* view = _holdCoinView.Get(); view != nullptr && _readHoldCoinFunc) {
        view->Output(static_cast<float>(_readHoldCoinFunc()));
    }
}

}  // namespace UITemplate
