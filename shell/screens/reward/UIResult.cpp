// The screen template's result screen.
#include "shell/screens/reward/UIResult.h"

#include "platform/core/Debug.h"
#include "platform/core/Routine.h"
#include "progress/UserData.h"
#include "services/ads/AdsManager.h"

namespace UITemplate {

// Wires a reward screen to the player's saved data and the rewarded video, then starts it at once.
// The actions are set before Activate because the flow shows the held coins as it begins.
// Confirming adds base times ratio, which is 0 for a zero base, moves the stage on by one and
// saves.
void UIResult::Awake() {
    UIReward* reward = _reward.Get();
    if (reward == nullptr) return;
    const int coins = static_cast<int>(User::Data::Coin);
    reward->Initialize();
    reward->SetReadHoldCoinFunc([coins] { return coins; });
    reward->SetRewardAdAction([](std::function<void(bool)> done) {
        HXUL::Manager::AdsManager* ads = HXUL::Manager::AdsManager::Inst();
        if (ads == nullptr) {
            Engine::Debug::LogWarning("UIResult: no advertisement manager to show a rewarded video");
            // The completion must be called here too: the reward screen keeps its arrow halted
            // until it hears an answer.
            done(false);
            return;
        }
        Engine::StartRoutine(ads->ShowRewardedVideo(std::move(done)));
    });
    reward->SetConfirmBoostRatioAction([](float ratio) {
        User::Data::Coin += static_cast<float>(BASE_COIN_AMOUNT) * ratio;
        User::Data::StageID += 1;
        User::Data::StaticSave();
    });
    reward->Activate(BASE_COIN_AMOUNT);
}

}  // namespace UITemplate
