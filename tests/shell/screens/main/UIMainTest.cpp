// The in-run screen's progress gauge stays out of sight until it has a progress to show.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "shell/screens/ScreenFixture.h"
#include "shell/screens/build/UIMainBuilder.h"

using UITemplate::UIMain;
using UITemplate::Build::UIMainBuilder;

// Checks that the gauge track is inactive after Activate and comes up with the first ShowProgress,
// which also sets the fill of the gauge inside it. Initialize runs in the constructor, before a
// test activates the screen.
class UIMainScreen : public ScreenFixture {
  protected:
    UIMainScreen() { screen.Initialize(); }

    Engine::GameObject& Track() const { return screen.GetTransform().Find("GaugeTrack")->GetGameObject(); }

    UIMain& screen = UIMainBuilder::Build(Canvas());
};

TEST_F(UIMainScreen, TheGaugeShowsOnlyOnceAProgressIsShownAndThenFillsToIt) {
    screen.Activate();
    EXPECT_FALSE(Track().ActiveInHierarchy());
    // The coin view is already visible, so the track is hidden by itself and not because the whole
    // screen is inactive.
    EXPECT_TRUE(screen.GetTransform().Find("CoinView")->GetGameObject().ActiveInHierarchy());
    screen.ShowProgress(UITemplate::Scripts::General::Progress01(0.4f));
    EXPECT_TRUE(Track().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(
        Track().GetTransform().Find("Gauge")->GetGameObject().GetComponent<Engine::Image>()->FillAmount(),
        0.4f);
}
