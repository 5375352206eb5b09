// Advertisement flows against a scripted service: rewarded video, interstitial, banner and start-up.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/ScriptedAdAgent.h"
#include "services/ads/AdsManager.h"
#include "support/ServicesFixture.h"

using HXUL::Manager::AdsManager;

// Runs the ad flows against a scripted agent that does nothing by itself. A test starts a flow as
// a routine on a separate host, raises the agent's events by hand, then steps frames so that the
// waiting flow can notice them. The sound, loading, message and result callbacks append to one
// shared list, so a single comparison checks both which calls were made and in what order. Frames
// count as sixtieths of a second when a test measures a timeout.
class AdsManagerTest : public ServicesFixture {
  protected:
    // The key and the hooks are set before the Step at the end, so start-up runs with them in
    // place and a test begins with the service already initialised.
    AdsManagerTest() {
        ads.SetAppKey("house-key");
        ads.SetSoundActions([this] { shell.push_back("pause sound"); },
                            [this] { shell.push_back("resume sound"); });
        ads.SetLoadingActions([this] { shell.push_back("show loading"); },
                              [this] { shell.push_back("hide loading"); });
        // The timings and alpha are checked inside the hook, so a test that brings up a message
        // checks them too, while the list keeps just the text.
        ads.SetSystemMessageAction([this](const std::string& message, float show, float fade, float alpha) {
            shell.push_back(message);
            EXPECT_EQ(show, 1.f);
            EXPECT_EQ(fade, 1.f);
            EXPECT_EQ(alpha, 0.5f);
        });
        Step();
    }
    // The time scale is global. A test that sets it to 0 would otherwise leave time stopped for
    // the tests that run after it, even when it fails halfway.
    ~AdsManagerTest() override { Engine::Time::SetTimeScale(1.f); }

    Engine::ScriptedAdAgent& Agent() { return *Services().As<Engine::ScriptedAdAgent>(); }
    // Fails the test if a flow answers twice, so a test that makes a second request must call
    // answer.reset() first.
    AdsManager::Callback Record() {
        return [this](bool result) {
            EXPECT_FALSE(answer.has_value()) << "callback called twice";
            answer = result;
            shell.push_back(result ? "callback true" : "callback false");
        };
    }
    void StartRewarded() { host.StartRoutine(ads.ShowRewardedVideo(Record())); }
    void StartInterstitial() { host.StartRoutine(ads.ShowInterstitialVideo(Record())); }
    // The flag is set before the event is raised, so a handler that asks the agent back sees the
    // ad as available.
    void MakeRewardedAvailable() {
        Agent().rewardedVideoAvailable = true;
        Agent().RewardedVideoAvailabilityChanged.Invoke(true);
    }

    // An empty component on its own object, so that flows run as the routine of a caller and not
    // of the manager.
    struct Host : HXUL::Behaviour::ComponentBase {};
    AdsManager& ads = Engine::GameObject::Create("ads").AddComponent<AdsManager>();
    Host& host = Engine::GameObject::Create("caller").AddComponent<Host>();
    // Constructed after ads, which is why the hooks that write to it are installed in the
    // constructor body.
    std::vector<std::string> shell;
    std::optional<bool> answer;
};

TEST_F(AdsManagerTest, StartsTheServiceWithTheSettingsKeyAndANewUserId) {
    using Unit = Engine::AdAgent::AdUnit;
    EXPECT_EQ(Agent().initAppKey, "house-key");
    // Vectors compare element by element, so the order of the units matters as well as the set.
    EXPECT_EQ(Agent().initAdUnits,
              (std::vector<Unit>{Unit::RewardedVideo, Unit::Interstitial, Unit::Offerwall, Unit::Banner}));
    EXPECT_EQ(Agent().dynamicUserId.size(), 36u);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Debug, "HXAdsManager -> Init()"));
    // The key is handed to the service but must not show up in the debug log.
    EXPECT_FALSE(capture.Contains(Engine::LogLevel::Debug, "house-key"));
    Runtime().SendApplicationPause(true);
    Runtime().SendApplicationPause(false);
    EXPECT_EQ(Agent().CountCalls("Pause"), 1);
    EXPECT_EQ(Agent().CountCalls("Resume"), 1);
}

// No Step is needed, because without an available ad the flow runs to its end inside StartRoutine.
// The answer comes before the loading cover is taken away.
TEST_F(AdsManagerTest, RewardedWithNoFillShowsTheMessageAndAnswersFalse) {
    StartRewarded();
    EXPECT_EQ(shell, (std::vector<std::string>{"pause sound", "show loading", "No Ads Available",
                                               "resume sound", "callback false", "hide loading"}));
    EXPECT_FALSE(ads.IsShowing());
}

TEST_F(AdsManagerTest, RewardedEarnsTheRewardWhenItArrivesByTheFrameOfTheClose) {
    MakeRewardedAvailable();
    StartRewarded();
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_EQ(Agent().CountCalls("ShowRewardedVideo:"), 1);
    Step(3);
    EXPECT_FALSE(answer.has_value());
    // The close comes first, but both events are raised before the next Step. The flow looks again
    // only on that frame, when the reward is already there, so the answer is true.
    Agent().RewardedVideoAdClosed.Invoke();
    Agent().RewardedVideoAdRewarded.Invoke({"DefaultRewardedVideo", "Reward", 1});
    Step();
    EXPECT_EQ(answer, true);
    EXPECT_EQ(shell.back(), "hide loading");
}

TEST_F(AdsManagerTest, RewardedClosedBeforeTheRewardAnswersFalse) {
    MakeRewardedAvailable();
    StartRewarded();
    Agent().RewardedVideoAdClosed.Invoke();
    // This frame sees the close without a reward and settles the answer as false. The reward
    // raised afterwards cannot change it, and a second callback would fail in Record.
    Step();
    Agent().RewardedVideoAdRewarded.Invoke({"DefaultRewardedVideo", "Reward", 1});
    Step();
    EXPECT_EQ(answer, false);
}

// A failed show raises no close event, so the failure itself has to end the wait.
TEST_F(AdsManagerTest, RewardedShowFailureAnswersFalse) {
    MakeRewardedAvailable();
    StartRewarded();
    Agent().RewardedVideoAdShowFailed.Invoke({520, "no"});
    Step();
    EXPECT_EQ(answer, false);
}

TEST_F(AdsManagerTest, RequestWhileAnAdIsUpAnswersFalseAtOnceAndTouchesNothing) {
    Agent().interstitialReady = true;
    StartInterstitial();
    answer.reset();
    // Drops what the first interstitial logged, so the final comparison holds only what the two
    // refused requests did.
    shell.clear();
    StartRewarded();
    EXPECT_EQ(answer, false);
    answer.reset();
    StartInterstitial();
    EXPECT_EQ(answer, false);
    // Two answers and nothing else: a refused request must not pause sound or touch the loading
    // cover of the ad that is up.
    EXPECT_EQ(shell, (std::vector<std::string>{"callback false", "callback false"}));
}

// True here means the caller may carry on, not that an ad was shown.
TEST_F(AdsManagerTest, InterstitialSwitchedOffAnswersTrueAtOnceShowingNothing) {
    ads.SetShowInterstitialEnabled(false);
    StartInterstitial();
    EXPECT_EQ(shell, std::vector<std::string>{"callback true"});
    EXPECT_EQ(Agent().CountCalls("LoadInterstitial"), 0);
}

TEST_F(AdsManagerTest, InterstitialReadyIsShownUntilClosed) {
    Agent().interstitialReady = true;
    StartInterstitial();
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_EQ(Agent().CountCalls("ShowInterstitial:"), 1);
    Step(2);
    Agent().InterstitialAdClosed.Invoke();
    Step();
    // Unlike the rewarded flow, the loading cover appears before the sound is paused, and the
    // answer comes after the cover is gone.
    EXPECT_EQ(shell, (std::vector<std::string>{"show loading", "pause sound", "resume sound", "hide loading",
                                               "callback true"}));
}

// A failed show answers true, whereas a failed load answers false, as
// LoadThatFailsAnswersFalseWithoutShowing checks.
TEST_F(AdsManagerTest, InterstitialShowFailureStillAnswersTrue) {
    Agent().interstitialReady = true;
    StartInterstitial();
    Agent().InterstitialAdShowFailed.Invoke({510, "failed"});
    Step();
    EXPECT_EQ(answer, true);
}

TEST_F(AdsManagerTest, RequestDuringAPreloadWaitsForThatSameLoad) {
    host.StartRoutine(ads.LoadInterstitialVideo());
    // 120 frames are two seconds of preload, with the load still unanswered when the request
    // arrives.
    Step(120);
    StartInterstitial();
    // The request joins the load in progress instead of starting another.
    EXPECT_EQ(Agent().CountCalls("LoadInterstitial"), 1);
    // The 15 s clock started again at the request, so two seconds of preload before it do not count.
    Step(14 * 60);
    // The load is now 16 s old but the request only 14 s, so a limit counted from the start of the
    // load would already have answered.
    EXPECT_FALSE(answer.has_value());
    Agent().interstitialReady = true;
    Agent().InterstitialAdReady.Invoke();
    Step();
    EXPECT_EQ(Agent().CountCalls("ShowInterstitial:"), 1);
    Agent().InterstitialAdClosed.Invoke();
    Step();
    EXPECT_EQ(answer, true);
}

TEST_F(AdsManagerTest, LoadThatFailsAnswersFalseWithoutShowing) {
    StartInterstitial();
    Agent().InterstitialAdLoadFailed.Invoke({509, "no fill"});
    Step();
    EXPECT_EQ(answer, false);
    EXPECT_EQ(Agent().CountCalls("ShowInterstitial:"), 0);
    EXPECT_FALSE(ads.IsShowing());
}

TEST_F(AdsManagerTest, LoadWaitEndsAfterFifteenRealSecondsEvenWithTheGamePaused) {
    // With scaled time standing still, the wait can end only if it is measured in real time.
    Engine::Time::SetTimeScale(0.f);
    StartInterstitial();
    // 898 frames are just under 15 s, and the four that follow make 902, just over. The two frames
    // on either side leave room for rounding.
    Step(15 * 60 - 2);
    EXPECT_FALSE(answer.has_value());
    Step(4);
    EXPECT_EQ(answer, false);
    // Sound is resumed without having been paused, since the pause belongs to showing and no ad
    // got that far.
    EXPECT_EQ(shell,
              (std::vector<std::string>{"show loading", "resume sound", "hide loading", "callback false"}));
}

TEST_F(AdsManagerTest, TwoBannerRequestsDuringALoadStartOneLoad) {
    ads.ShowBannerAds();
    ads.ShowBannerAds();
    EXPECT_EQ(Agent().CountCalls("LoadBanner:bottom:"), 1);
    Agent().BannerAdLoadFailed.Invoke({606, "no fill"});
    Step();
    ads.ShowBannerAds();
    ads.ShowBannerAds();
    // After the failed load, further requests go to DisplayBanner, once per call, and do not load
    // again.
    EXPECT_EQ(Agent().CountCalls("LoadBanner:bottom:"), 1);
    EXPECT_EQ(Agent().CountCalls("DisplayBanner"), 2);
}

TEST_F(AdsManagerTest, DestroyedBannerLoadsAgainOnTheNextRequest) {
    ads.ShowBannerAds();
    Agent().BannerAdLoaded.Invoke();
    Step();
    ads.HideBannerAds();
    ads.DestroyBannerAds();
    ads.ShowBannerAds();
    EXPECT_EQ(Agent().CountCalls("LoadBanner:bottom:"), 2);
    Step();
    ads.ShowBannerAds();
    // No event has ended the second load, so it is still pending and this request neither starts a
    // third nor displays anything.
    EXPECT_EQ(Agent().CountCalls("LoadBanner:bottom:"), 2);
    EXPECT_EQ(Agent().CountCalls("DisplayBanner"), 0);
}
