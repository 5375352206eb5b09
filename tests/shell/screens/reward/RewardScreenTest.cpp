// The ratio roulette and the reward screen's flow, on the built screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "platform/math/Rotation.h"
#include "progress/UserData.h"
#include "shell/screens/ScreenFixture.h"
#include "shell/screens/build/UIRewardBuilder.h"
#include "shell/screens/reward/RatioRoulette.h"
#include "shell/screens/reward/UIResult.h"
#include "shell/screens/reward/UIReward.h"

using UITemplate::UIReward;
using UITemplate::Build::UIRewardBuilder;
using UITemplate::Scripts::Reward::UIRewardParameters;
using UITemplate::Scripts::Reward::Roulette::RatioRoulette;

// Checks how the arrow's swing turns into a ratio, then the reward screen around it. Activate
// shows the reward and starts the arrow; from there the player either takes the plain reward or
// stops the arrow and watches an ad for the stopped ratio. WireOwner stands in for the owner: its
// actions store the confirmed ratio, the coins and the end of the flow, and hold back the ad's
// callback until a test answers it. It has to run before Activate for these results to arrive.
TEST(RatioRoulette, RatioBySwingValue) {
    // The ratio depends on the distance from the centre and not on the side. 0.15 still pays 5
    // while 0.16 pays 4, and 0.76 still pays 3 while 0.77 pays 2.
    const std::pair<float, float> cases[] = {
        {0.f, 5.f},  {0.1f, 5.f},   {-0.15f, 5.f}, {0.16f, 4.f}, {0.3f, 4.f}, {0.47f, 3.f},
        {0.5f, 3.f}, {-0.76f, 3.f}, {0.77f, 2.f},  {-0.9f, 2.f}, {1.f, 2.f},
    };
    for (const auto& [value, ratio] : cases) EXPECT_EQ(RatioRoulette::ToRatio(value), ratio) << value;
}

class RewardScreen : public ScreenFixture {
  protected:
    UIReward& reward = UIRewardBuilder::Build(Canvas(), UIRewardParameters(2.f, 1.f));

    // Empty until the matching action is called, so a test can also see that nothing was reported.
    std::optional<float> confirmedRatio;
    std::optional<int> coinAmount;
    std::optional<bool> flowEnd;
    std::function<void(bool)> pendingAd;
    int adRequests = 0;

    void WireOwner(bool withAds) {
        reward.SetReadHoldCoinFunc([] { return 1234; });
        reward.SetConfirmBoostRatioAction([this](float ratio) { confirmedRatio = ratio; });
        reward.SetCoinControlAction([this](int coins) { coinAmount = coins; });
        reward.SetFlowEndAction([this](bool boosted) { flowEnd = boosted; });
        if (withAds) {
            reward.SetRewardAdAction([this](std::function<void(bool)> done) {
                ++adRequests;
                // The ad stays open until a test calls this with true for watched or false for
                // closed early.
                pendingAd = std::move(done);
            });
        }
    }

    std::string Shown(const char* path) const {
        const Engine::Transform* found = reward.GetTransform().Find(path);
        // Passing true also finds labels on inactive objects, so a text can be read before its
        // part is shown.
        return found->GetGameObject().GetComponentInChildren<Engine::Text>(true)->GetText();
    }
    RatioRoulette& Roulette() const { return *reward.Roulette(); }
};

TEST_F(RewardScreen, GetCoinShowsAfterTheDelayAndTakesThePlainReward) {
    WireOwner(true);
    reward.Initialize();
    EXPECT_FALSE(reward.GetGameObject().ActiveSelf());
    reward.Activate(200);
    EXPECT_EQ(Shown("HoldCoinView"), "1.234K");
    EXPECT_EQ(Shown("Panel/Inner/BaseCoinView"), "200");

    // The two waits bracket the delay: at 1.9 seconds the button cannot be pressed yet, at 2.1
    // seconds it can.
    StepSeconds(1.9f);
    EXPECT_FALSE(Pressable("GetCoinButton"));
    StepSeconds(0.2f);
    ASSERT_TRUE(Press("GetCoinButton"));
    Step();
    // The plain reward counts as ratio 1, so 200 coins stay 200. The flow ends with false because
    // nothing was boosted.
    EXPECT_EQ(confirmedRatio, 1.f);
    EXPECT_EQ(coinAmount, 200);
    EXPECT_EQ(flowEnd, false);
    EXPECT_EQ(adRequests, 0);
    // The flow is over: its side routines and the roulette have stopped, the button's handlers are gone.
    EXPECT_FALSE(Roulette().IsRunning());
    EXPECT_EQ(reward.GetCoinButton()->OnClick().Count(), 0);
    EXPECT_TRUE(reward.GetGameObject().ActiveSelf());
}

TEST_F(RewardScreen, ArrowSwingsAndTheAdAmountFollowsIt) {
    WireOwner(true);
    reward.Initialize();
    reward.Activate(200);
    auto* arrow = reward.GetTransform().Find("Panel/Inner/Roulette/ArrowRotateCenter");
    // 120 frames are two seconds. The swing climbs to its peak at about 1.57 seconds and starts
    // back, passing through all four ratios: 5, 4, 3 and 2, or 1000 down to 400 coins.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float ratio = Roulette().NowArrowRatio();
        EXPECT_EQ(Shown("Panel/Inner/StopButton/AdCoinView"),
                  std::to_string(static_cast<int>(std::ceil(ratio * 200))));
        const float degrees = Engine::Rotation::ToEuler(arrow->LocalRotation()).z;
        // Step has already run in this round, so the time passed is frame + 1 frames.
        const float swing = std::sin(static_cast<float>(frame + 1) * FRAME);
        // The swing of -1 to 1 is spread over 30 degrees to each side. The remainder brings an
        // Euler angle such as 350 back to -10 before comparing.
        EXPECT_NEAR(std::remainder(degrees, 360.f), swing * 30.f, 0.05f);
        EXPECT_EQ(ratio, RatioRoulette::ToRatio(swing));
    }
}

TEST_F(RewardScreen, StoppingPlaysTheAdAndAWatchedAdPaysTheStoppedRatio) {
    WireOwner(true);
    reward.Initialize();
    reward.Activate(200);
    Step(30);  // sin(0.5) = 0.48: the arrow stands in the x3 band.
    ASSERT_TRUE(Press("StopButton"));
    Step();
    ASSERT_EQ(adRequests, 1);
    EXPECT_FALSE(Roulette().IsRunning());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Debug, "roulette stop info\n ratio : 3"));

    // Closed early: nothing is paid and the arrow swings again.
    pendingAd(false);
    Step(2);
    EXPECT_FALSE(flowEnd.has_value());
    EXPECT_TRUE(Roulette().IsRunning());

    // With the two frames before, seven have passed since the ad closed.
    Step(5);
    ASSERT_TRUE(Press("StopButton"));
    Step();
    ASSERT_EQ(adRequests, 2);
    pendingAd(true);
    Step();
    // The ratio is 5 and not the earlier 3, so the swing has started again from the centre: after
    // seven or eight frames the sine is at most 0.133, inside the 0.15 band. 5 * 200 gives the
    // 1000 coins.
    EXPECT_EQ(confirmedRatio, 5.f);
    EXPECT_EQ(coinAmount, 1000);
    EXPECT_EQ(flowEnd, true);
}

TEST_F(RewardScreen, WithoutInjectedActionsTheControlsDoNothingHarmful) {
    reward.Initialize();
    reward.Activate(200);
    Step(10);
    ASSERT_TRUE(Press("StopButton"));
    Step(3);
    // With no ad action to play, a stop pays nothing and the arrow goes back to swinging.
    EXPECT_TRUE(Roulette().IsRunning());
    StepSeconds(2.f);
    // Taking the plain reward ends the flow even when nobody is there to hear of it.
    ASSERT_TRUE(Press("GetCoinButton"));
    Step();
    EXPECT_FALSE(Roulette().IsRunning());
}

TEST_F(RewardScreen, RouletteBreakStopsWithoutAResult) {
    Roulette().Initialize(2.f);
    int results = 0;
    // Ignite's callback would receive the ratio of a finished stop. Break must end the swing
    // without calling it, also in the frames that follow.
    Roulette().Ignite([&](float) { ++results; });
    Step(10);
    Roulette().Break();
    EXPECT_FALSE(Roulette().IsRunning());
    Step(5);
    EXPECT_EQ(results, 0);
}

TEST_F(RewardScreen, TemplateResultScreenAdvancesTheStageOnConfirm) {
    // The user data is static and shared by the whole process, so the old values are kept here and
    // put back at the end.
    const float coinBefore = User::Data::Coin;
    const int stageBefore = User::Data::StageID;
    User::Data::Coin = 700.f;
    User::Data::StageID = 4;
    Engine::GameObject& holder = MakeElement("UIResult", Canvas(), {0.f, 0.f}, {10.f, 10.f});
    // Adding the component is enough to bring the reward screen up; the test itself never calls
    // Initialize or Activate.
    holder.AddComponent<UITemplate::UIResult>(&reward);
    EXPECT_TRUE(reward.GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown("HoldCoinView"), "700");

    // No advertisement manager in the scene: the ad is reported as not watched and the arrow swings on.
    ASSERT_TRUE(Press("StopButton"));
    Step(2);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "no advertisement manager"));
    StepSeconds(2.f);
    ASSERT_TRUE(Press("GetCoinButton"));
    Step();
    // The coins stay at 700 while the stage moves from 4 to 5, and the new stage also reaches the
    // store.
    EXPECT_FLOAT_EQ(User::Data::Coin, 700.f);
    EXPECT_EQ(User::Data::StageID, 5);
    EXPECT_EQ(Store().GetInt("User+Data_StageID"), 5);
    User::Data::Coin = coinBefore;
    User::Data::StageID = stageBefore;
}

TEST_F(RewardScreen, ClosingOrRestartingMidFlowEndsItsSideRoutines) {
    WireOwner(true);
    reward.Initialize();
    reward.Activate(200);
    Step(5);
    // Activates again without closing first. The new amount must replace the old one, and the
    // first flow's routines must not go on beside the new ones.
    reward.Activate(300);
    Step(5);
    EXPECT_EQ(Shown("Panel/Inner/BaseCoinView"), "300");
    reward.Close();
    Step(5);
    EXPECT_FALSE(Roulette().IsRunning());
    reward.Activate(200);
    // After a close the delay counts from the new Activate, so the full two seconds are waited
    // again.
    StepSeconds(2.1f);
    ASSERT_TRUE(Press("GetCoinButton"));
    Step();
    EXPECT_EQ(coinAmount, 200);
    Engine::DestroyImmediate(&reward.GetGameObject());
    // The screen is gone. These frames would bring out a leftover routine that still touched it.
    Step(2);
}
