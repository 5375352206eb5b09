// The welcome-back screen's choices and what they pay into the player's record.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "progress/UserData.h"
#include "shell/screens/ScreenFixture.h"
#include "shell/screens/build/UIWelcomeBackBuilder.h"
#include "shell/screens/welcome/UIWelcomeBack.h"

using UITemplate::UIWelcomeBack;
using UITemplate::Build::UIWelcomeBackBuilder;

// Runs the welcome-back screen from the amount offered to the coins saved. The fixture starts the
// player at 50 coins, initialises the screen and takes over both of its outward actions: the end
// of the flow is noted, and the ad's completion is held back for the test to call. Each payment is
// checked after a frame has been stepped. The coin total is global to the process, so it is put
// back at the end.
class WelcomeBackScreen : public ScreenFixture {
  protected:
    WelcomeBackScreen() : _coinBefore(User::Data::Coin) {
        User::Data::Coin = 50.f;
        screen.Initialize();
        // The optional keeps three outcomes apart: empty while the screen is still open, false for
        // the plain amount and true for the boosted one.
        screen.SetFlowEndAction([this](bool boosted) { flowEnd = boosted; });
        screen.SetRewardAdAction([this](std::function<void(bool)> done) { pendingAd = std::move(done); });
    }
    ~WelcomeBackScreen() override { User::Data::Coin = _coinBefore; }

    std::string TextOf(const char* path) const {
        return screen.GetTransform()
            .Find(path)
            ->GetGameObject()
            .GetComponentInChildren<Engine::Text>(true)
            ->GetText();
    }
    bool Shown(const char* path) const {
        return screen.GetTransform().Find(path)->GetGameObject().ActiveInHierarchy();
    }
    float SavedCoins() { return Store().GetFloat("User+Data_Coin"); }

    UIWelcomeBack& screen = UIWelcomeBackBuilder::Build(Canvas());
    std::optional<bool> flowEnd;
    std::function<void(bool)> pendingAd;

  private:
    float _coinBefore;
};

TEST_F(WelcomeBackScreen, WatchingTheAdToTheEndPaysThreeTimes) {
    EXPECT_EQ(TextOf("Panel/Inner/AdButton/MulText"), "x3");
    screen.Activate(100, false);
    EXPECT_EQ(TextOf("Panel/Inner/CoinView"), "100");
    EXPECT_EQ(TextOf("Panel/Inner/AdButton/AdCoinView"), "300");
    EXPECT_EQ(TextOf("Panel/Inner/Message"), "Earned while offline");
    EXPECT_TRUE(Shown("Panel/Inner/WelcomeBackMessage"));
    EXPECT_FALSE(Shown("Panel/Inner/FirstLoginMessage"));
    EXPECT_FALSE(Pressable("ClaimButton"));

    ASSERT_TRUE(Press("AdButton"));
    ASSERT_TRUE(pendingAd);
    // An ad that was not finished pays nothing and leaves the screen open, and the ad button must
    // accept another press afterwards.
    pendingAd(false);
    Step(3);
    EXPECT_FALSE(flowEnd.has_value());
    EXPECT_FLOAT_EQ(User::Data::Coin, 50.f);

    ASSERT_TRUE(Press("AdButton"));
    pendingAd(true);
    Step();
    EXPECT_EQ(flowEnd, true);
    // The starting 50 plus three times 100 gives 350, in memory and in the store alike.
    EXPECT_FLOAT_EQ(User::Data::Coin, 350.f);
    EXPECT_FLOAT_EQ(SavedCoins(), 350.f);
}

TEST_F(WelcomeBackScreen, SkippingOrClaimingPaysTheAmount) {
    screen.Activate(100, false);
    ASSERT_TRUE(Press("SkipButton"));
    Step();
    EXPECT_EQ(flowEnd, false);
    EXPECT_FLOAT_EQ(SavedCoins(), 150.f);

    // Both flows here end with false, so the first result is cleared or it would pass for the
    // second.
    flowEnd.reset();
    screen.Activate(40, true);
    EXPECT_EQ(TextOf("Panel/Inner/Message"), "Bonus Money");
    EXPECT_TRUE(Shown("Panel/Inner/FirstLoginMessage"));
    EXPECT_FALSE(Shown("Panel/Inner/WelcomeBackMessage"));
    EXPECT_FALSE(Pressable("SkipButton"));
    EXPECT_FALSE(Pressable("AdButton"));
    ASSERT_TRUE(Press("ClaimButton"));
    Step();
    EXPECT_EQ(flowEnd, false);
    // The first flow left 50 + 100 = 150, and claiming 40 on top gives 190. In this mode the claim
    // button is the one way out, while the other two cannot be pressed.
    EXPECT_FLOAT_EQ(SavedCoins(), 190.f);
}
