// The advertisement flows against the desktop house ads in each of their modes, as the game runs them.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/services/HouseAdAgent.h"
#include "platform/ui/Button.h"
#include "services/ads/AdsManager.h"
#include "support/ServicesFixture.h"

using Engine::HouseAdAgent;
using HXUL::Manager::AdsManager;

// Plays the same ad flows against the desktop agent, which loads, shows and closes ads on its own
// clock. A test therefore picks a mode through Install, starts a flow on the manager and lets
// simulated time pass instead of raising events. The answer, the messages and the presence of the
// ad's game object show the outcome.
class HouseAdFlow : public ServicesFixture {
  protected:
    // The agent is replaced before the manager is created, so start-up already runs against the
    // chosen mode. The second that follows gives it time to finish.
    void Install(HouseAdAgent::Mode mode) {
        Services().SetAds(std::make_unique<HouseAdAgent>(mode));
        ads = &Engine::GameObject::Create("ads").AddComponent<AdsManager>();
        ads->SetSystemMessageAction(
            [this](const std::string& message, float, float, float) { messages.push_back(message); });
        StepSeconds(1.0);
    }
    // The cast drops any part of a frame and the extra frame makes up for it, so the time stepped
    // is more than asked: 1.0 gives 61 frames.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60) + 1); }
    AdsManager::Callback Record() {
        return [this](bool result) { answer = result; };
    }

    // Null until Install has run, so each test calls that first.
    AdsManager* ads = nullptr;
    std::optional<bool> answer;
    std::vector<std::string> messages;
};

TEST_F(HouseAdFlow, InterstitialCoversTheGameUntilItsCountdownEnds) {
    Install(HouseAdAgent::Mode::Fill);
    ads->StartRoutine(ads->LoadInterstitialVideo());
    // Time for the preload to finish, so the request finds an ad ready and one frame is enough to
    // see it up.
    StepSeconds(1.0);
    ads->StartRoutine(ads->ShowInterstitialVideo(Record()));
    Step();
    EXPECT_TRUE(ads->IsShowing());
    EXPECT_NE(Engine::GameObject::Find("HouseAdInterstitial"), nullptr);
    StepSeconds(HouseAdAgent::SHOW_SECONDS);
    EXPECT_EQ(answer, true);
    EXPECT_FALSE(ads->IsShowing());
}

TEST_F(HouseAdFlow, RewardedVideoEarnsTheRewardWhenWatchedToTheEnd) {
    Install(HouseAdAgent::Mode::Fill);
    ads->StartRoutine(ads->ShowRewardedVideo(Record()));
    // The margin covers the frames between the request, the ad's end and the flow noticing it.
    StepSeconds(HouseAdAgent::SHOW_SECONDS + 0.1);
    EXPECT_EQ(answer, true);
}

TEST_F(HouseAdFlow, NoFillGivesNoAdsAvailableAndFalse) {
    Install(HouseAdAgent::Mode::None);
    ads->StartRoutine(ads->ShowRewardedVideo(Record()));
    EXPECT_EQ(answer, false);
    EXPECT_EQ(messages, std::vector<std::string>{"No Ads Available"});
    answer.reset();
    ads->StartRoutine(ads->ShowInterstitialVideo(Record()));
    // The rewarded request answered at once, but an interstitial first tries to load, so its
    // refusal takes time.
    StepSeconds(1.0);
    EXPECT_EQ(answer, false);
}

TEST_F(HouseAdFlow, FailureToShowEndsTheInterstitialWithoutAScreen) {
    Install(HouseAdAgent::Mode::Fail);
    ads->StartRoutine(ads->ShowInterstitialVideo(Record()));
    StepSeconds(1.0);
    // A failed show counts as done for an interstitial, while for the rewarded video below it
    // means no reward.
    EXPECT_EQ(answer, true);
    EXPECT_EQ(Engine::GameObject::Find("HouseAdInterstitial"), nullptr);
    answer.reset();
    ads->StartRoutine(ads->ShowRewardedVideo(Record()));
    Step(2);
    EXPECT_EQ(answer, false);
}
