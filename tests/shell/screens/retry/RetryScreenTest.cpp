// The retry screen's flow on the built screen.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/ui/RectTransform.h"
#include "shell/screens/ScreenFixture.h"
#include "shell/screens/build/UIRetryBuilder.h"
#include "shell/screens/retry/UIRetry.h"

using UITemplate::UIRetry;
using UITemplate::Build::UIRetryBuilder;

// Plays the retry screen from Activate to the flow-end action, which reports true for a retry and
// false for a skip. The constructor initializes the screen and sets that action before a test
// activates it. The result is kept in an optional, so a flow that is still waiting can be told
// from one that ended with false. Closing is left to the owner, which the tests play themselves.
class RetryScreen : public ScreenFixture {
  protected:
    RetryScreen() {
        retry.Initialize();
        retry.SetFlowEndAction([this](bool retried) { flowEnd = retried; });
    }

    UIRetry& retry = UIRetryBuilder::Build(Canvas());
    std::optional<bool> flowEnd;
};

TEST_F(RetryScreen, SkipEndsWithFalseAndRetryWithTrue) {
    const std::pair<const char*, bool> cases[] = {{"SkipButton", false}, {"RetryButton", true}};
    for (const auto& [button, retried] : cases) {
        // Clears the result of the round before, so a stale value cannot pass for this one.
        flowEnd.reset();
        retry.Activate();
        retry.CoinView()->Output(2500.f, "F1");
        EXPECT_EQ(retry.CoinView()->ViewText()->GetText(), "2.5K");
        ASSERT_TRUE(Press(button)) << button;
        Step();
        EXPECT_EQ(flowEnd, retried) << button;
        // The owner closes the screen; it stays up until then.
        EXPECT_TRUE(retry.GetGameObject().ActiveSelf());
        retry.Close();
    }
}

TEST_F(RetryScreen, RetryAdWithoutAnAdActionIsNotOffered) {
    retry.Activate();
    EXPECT_FALSE(Pressable("RetryAdButton"));
    // Ten frames without a press: a missing ad action must not end the flow by itself.
    Step(10);
    EXPECT_FALSE(flowEnd.has_value());
}

TEST_F(RetryScreen, WithoutTheAdButtonTheRetryButtonTakesItsPlaceAndGoesBackWhenItReturns) {
    auto rect = [this](const std::string& name) {
        // Passing true takes in inactive buttons, so the place of the hidden ad button can be read
        // too.
        for (auto* button : retry.GetGameObject().GetComponentsInChildren<Engine::Button>(true)) {
            if (button->GetGameObject().Name() == name)
                return button->GetComponent<Engine::RectTransform>()->AnchoredPosition();
        }
        throw std::out_of_range(name);
    };
    // Both places are read before the first Activate, because activating without an ad action
    // moves the retry button.
    const Engine::Vector2 home = rect("RetryButton");
    const Engine::Vector2 adPlace = rect("RetryAdButton");
    retry.Activate();
    EXPECT_EQ(rect("RetryButton"), adPlace) << "no gap where the hidden button was";
    // The layout is settled on Activate, so the screen is closed and activated again for the new
    // ad action to count.
    retry.Close();
    retry.SetRewardAdAction([](std::function<void(bool)>) {});
    retry.Activate();
    EXPECT_EQ(rect("RetryButton"), home);
    EXPECT_TRUE(Pressable("RetryAdButton"));
}

TEST_F(RetryScreen, AnAdClosedEarlyKeepsTheScreenWaiting) {
    // Keeps the screen's callback, so the test decides when the ad ends and how.
    std::function<void(bool)> pending;
    retry.SetRewardAdAction([&](std::function<void(bool)> done) { pending = std::move(done); });
    retry.Activate();
    ASSERT_TRUE(Press("RetryAdButton"));
    ASSERT_TRUE(pending);
    pending(false);
    Step(5);
    EXPECT_FALSE(flowEnd.has_value());

    // After the failed ad the button works again, and this press stores a new callback. A watched
    // ad then ends the flow with true, just as the retry button does.
    ASSERT_TRUE(Press("RetryAdButton"));
    pending(true);
    Step();
    EXPECT_EQ(flowEnd, true);
}
