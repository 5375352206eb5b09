// House ads: timed loads, the covering screen with its countdown and close control, and the three modes.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/HouseAdAgent.h"
#include "platform/ui/Text.h"
#include "support/UiFixture.h"

using Engine::HouseAdAgent;

// Drives the house ad agent through loading, showing and closing, and compares the order of its
// events with a list of words. The fixture hands the agent to the device services, subscribes to
// its events and only then calls Init, so events from the first rewarded video load are recorded
// too. Tests advance time in frames, tap the close button through the interface, and read the
// countdown from the ad's screen. Derived fixtures rerun the same set-up in the modes where ads do
// not load or do not show.
class HouseAdAgentTest : public UiFixture {
  protected:
    explicit HouseAdAgentTest(HouseAdAgent::Mode mode = HouseAdAgent::Mode::Fill) : agent(Install(mode)) {
        for (auto* event :
             {&agent.InterstitialAdReady, &agent.InterstitialAdOpened, &agent.InterstitialAdShowSucceeded,
              &agent.InterstitialAdClosed, &agent.RewardedVideoAdOpened, &agent.RewardedVideoAdStarted,
              &agent.RewardedVideoAdEnded, &agent.RewardedVideoAdClosed, &agent.BannerAdLoaded}) {
            // These events carry no arguments, so one handler serves them all and Name tells them
            // apart by address.
            event->Add([this, event] { events.push_back(Name(event)); });
        }
        agent.InterstitialAdLoadFailed.Add(
            [this](const Engine::AdError&) { events.push_back("load failed"); });
        agent.InterstitialAdShowFailed.Add(
            [this](const Engine::AdError&) { events.push_back("show failed"); });
        agent.RewardedVideoAdShowFailed.Add(
            [this](const Engine::AdError&) { events.push_back("show failed"); });
        agent.BannerAdLoadFailed.Add([this](const Engine::AdError&) { events.push_back("banner failed"); });
        agent.RewardedVideoAdRewarded.Add(
            [this](const Engine::AdPlacement&) { events.push_back("rewarded"); });
        agent.RewardedVideoAvailabilityChanged.Add(
            [this](bool available) { events.push_back(available ? "available" : "unavailable"); });
        // The agent starts loading a rewarded video by itself after this, which is why later lists
        // hold an availability event no test asked for.
        agent.Init("", {});
    }

    std::string Name(const Engine::Event<void()>* event) const {
        if (event == &agent.InterstitialAdReady) return "ready";
        if (event == &agent.InterstitialAdOpened || event == &agent.RewardedVideoAdOpened) return "opened";
        if (event == &agent.InterstitialAdShowSucceeded) return "show succeeded";
        if (event == &agent.RewardedVideoAdStarted) return "started";
        if (event == &agent.RewardedVideoAdEnded) return "ended";
        if (event == &agent.BannerAdLoaded) return "banner loaded";
        // What remains is the closing of either kind of ad; an event newly added to the
        // constructor's list would also be called closed unless it gets a line above.
        return "closed";
    }
    static HouseAdAgent& Install(HouseAdAgent::Mode mode) {
        auto made = std::make_unique<HouseAdAgent>(mode);
        // The reference is taken before ownership moves to the device services; the object itself
        // stays where it is, so the reference remains good.
        HouseAdAgent& agent = *made;
        Engine::DeviceServices::Get().SetAds(std::move(made));
        return agent;
    }
    void Frames(int count) { Step(count); }
    // The extra frame carries the time past the limit: 1.5 seconds become 91 frames, not 90.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60) + 1); }
    // Looks for whichever ad screen is open and gives empty text when there is none.
    std::string Countdown() {
        auto* screen = Engine::GameObject::Find("HouseAdInterstitial");
        if (screen == nullptr) screen = Engine::GameObject::Find("HouseAdRewardedVideo");
        return screen ? screen->GetTransform()
                            .Find("Countdown")
                            ->GetGameObject()
                            .GetComponent<Engine::Text>()
                            ->GetText()
                      : "";
    }

    HouseAdAgent& agent;
    std::vector<std::string> events;
};

TEST_F(HouseAdAgentTest, InterstitialLoadsShowsWithACountdownAndClosesByItself) {
    // Lets the rewarded video's own load finish first, so that its event can be cleared and does
    // not land among those compared below.
    Seconds(HouseAdAgent::LOAD_SECONDS);
    events.clear();
    agent.LoadInterstitial();
    // A second request during a load is absorbed: the list at the end holds a single ready.
    agent.LoadInterstitial();
    EXPECT_FALSE(agent.IsInterstitialReady());
    Seconds(HouseAdAgent::LOAD_SECONDS);
    EXPECT_TRUE(agent.IsInterstitialReady());
    agent.ShowInterstitial("");
    EXPECT_EQ(Countdown(), "Closes in 3");
    EXPECT_TRUE(Engine::Button::FindPressPoint("CloseButton").has_value());
    Seconds(1.5);
    // About 1.48 of 3 seconds remain and the display rounds up, so it reads 2. The next 91 frames
    // pass the end.
    EXPECT_EQ(Countdown(), "Closes in 2");
    Seconds(1.5);
    EXPECT_FALSE(agent.IsShowing());
    EXPECT_FALSE(agent.IsInterstitialReady());
    EXPECT_EQ(events, (std::vector<std::string>{"ready", "opened", "show succeeded", "closed"}));
    // Showing ends at once, but the screen object is looked for only after one more frame.
    Frames(1);
    EXPECT_EQ(Engine::GameObject::Find("HouseAdInterstitial"), nullptr);
}

TEST_F(HouseAdAgentTest, CloseControlEndsTheAdEarly) {
    agent.LoadInterstitial();
    Seconds(HouseAdAgent::LOAD_SECONDS);
    agent.ShowInterstitial("");
    Frames(2);
    Tap(*Engine::Button::FindPressPoint("CloseButton"));
    // The tap takes effect within this frame, well before the countdown could end the ad.
    Frames(1);
    EXPECT_FALSE(agent.IsShowing());
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(HouseAdAgentTest, RewardedVideoWatchedToTheEndIsRewardedBeforeItCloses) {
    Seconds(HouseAdAgent::LOAD_SECONDS);
    ASSERT_TRUE(agent.IsRewardedVideoAvailable());
    events.clear();
    agent.ShowRewardedVideo("");
    // Showing uses up the loaded video, so unavailable comes even before opened.
    EXPECT_FALSE(agent.IsRewardedVideoAvailable());
    Seconds(HouseAdAgent::SHOW_SECONDS);
    // The reward must precede the closing, so a listener acting on closed already knows whether it
    // was earned.
    EXPECT_EQ(events,
              (std::vector<std::string>{"unavailable", "opened", "started", "ended", "rewarded", "closed"}));
    // The next video loads without a request once this one is over.
    Seconds(HouseAdAgent::LOAD_SECONDS);
    EXPECT_TRUE(agent.IsRewardedVideoAvailable());
}

TEST_F(HouseAdAgentTest, RewardedVideoClosedEarlyEarnsNothing) {
    Seconds(HouseAdAgent::LOAD_SECONDS);
    agent.ShowRewardedVideo("");
    Frames(2);
    Tap(*Engine::Button::FindPressPoint("CloseButton"));
    Frames(1);
    // Closing early skips the reward, though the closed event still arrives.
    EXPECT_EQ(std::count(events.begin(), events.end(), "rewarded"), 0);
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(HouseAdAgentTest, BannerLoadsAlongTheBottomAndCanBeHidden) {
    agent.LoadBanner(Engine::AdAgent::BannerSize::Smart, Engine::AdAgent::BannerPosition::Bottom, "");
    // The banner is requested after the rewarded load began, so its event is the last one
    // recorded.
    Seconds(HouseAdAgent::LOAD_SECONDS);
    EXPECT_EQ(events.back(), "banner loaded");
    EXPECT_TRUE(agent.BannerVisible());
    agent.HideBanner();
    EXPECT_FALSE(agent.BannerVisible());
    agent.DisplayBanner();
    EXPECT_TRUE(agent.BannerVisible());
    agent.DestroyBanner();
    EXPECT_FALSE(agent.BannerVisible());
}

class HouseAdNoFill : public HouseAdAgentTest {
  protected:
    HouseAdNoFill() : HouseAdAgentTest(HouseAdAgent::Mode::None) {}
};

TEST_F(HouseAdNoFill, NothingLoads) {
    agent.LoadInterstitial();
    agent.LoadBanner(Engine::AdAgent::BannerSize::Smart, Engine::AdAgent::BannerPosition::Bottom, "");
    Seconds(HouseAdAgent::LOAD_SECONDS);
    EXPECT_FALSE(agent.IsRewardedVideoAvailable());
    EXPECT_FALSE(agent.IsInterstitialReady());
    // The results follow the order of the requests: the rewarded video from Init, then the
    // interstitial, then the banner.
    EXPECT_EQ(events, (std::vector<std::string>{"unavailable", "load failed", "banner failed"}));
}

class HouseAdFailure : public HouseAdAgentTest {
  protected:
    HouseAdFailure() : HouseAdAgentTest(HouseAdAgent::Mode::Fail) {}
};

TEST_F(HouseAdFailure, AdsLoadButFailToShow) {
    agent.LoadInterstitial();
    Seconds(HouseAdAgent::LOAD_SECONDS);
    agent.ShowInterstitial("");
    agent.ShowRewardedVideo("");
    Frames(1);
    EXPECT_FALSE(agent.IsShowing());
    // Loading succeeds as usual, but each show reports a failure and never an opened or closed.
    EXPECT_EQ(events, (std::vector<std::string>{"available", "ready", "show failed", "show failed"}));
}

TEST(HouseAdMode, ParsesTheCommandLineWords) {
    EXPECT_EQ(HouseAdAgent::ParseMode("fill"), HouseAdAgent::Mode::Fill);
    EXPECT_EQ(HouseAdAgent::ParseMode("none"), HouseAdAgent::Mode::None);
    EXPECT_EQ(HouseAdAgent::ParseMode("fail"), HouseAdAgent::Mode::Fail);
    // Matching is case-sensitive, and an unknown word gives no mode instead of a default.
    EXPECT_EQ(HouseAdAgent::ParseMode("Fill"), std::nullopt);
}

TEST(HouseAdKey, HistoryNotesWhetherAKeyWasGivenNeverTheKey) {
    Engine::Runtime runtime;
    // Capturing starts before the agent exists, so lines logged while it is built are searched as
    // well.
    Engine::LogCapture capture;
    HouseAdAgent agent(HouseAdAgent::Mode::Fill);
    agent.Init("secret-app-key", {Engine::AdAgent::AdUnit::Interstitial});
    ASSERT_EQ(agent.History().size(), 1u);
    // The history keeps the number of ad units and the mode, but of the key only that one was set.
    EXPECT_EQ(agent.History()[0], "init (1 units, app key set, mode fill)");
    for (const auto& line : capture.Lines())
        EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
}
