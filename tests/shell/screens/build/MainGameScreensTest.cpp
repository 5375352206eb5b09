// The built screens: controls named for scripts, laid out on the 1080 x 1920 screen without overlaps.
#include <gtest/gtest.h>

#include "shell/screens/ScreenFixture.h"
#include "shell/screens/build/MainGameScreens.h"
#include "shell/screens/general/TextMetrics.h"

using UITemplate::Build::MainGameScreens;
using UITemplate::Scripts::General::TextMetrics;
using UITemplate::Scripts::Reward::UIRewardParameters;

// Builds the whole set of screens once per test and checks them as a player meets them: by active
// state, by pressable names and by the rectangles left after layout.
class BuiltScreens : public ScreenFixture {
  protected:
    // Initialize comes before any Activate and leaves the screens hidden; the frame stepped
    // afterwards lets the new objects start.
    BuiltScreens() {
        screens.main->Initialize();
        screens.title->Initialize();
        screens.retry->Initialize();
        screens.reward->Initialize();
        screens.welcomeBack->Initialize();
        screens.settings->Initialize();
        Step();
    }

    // Every shown graphic lies on the screen, every label's text fits it, and no two shown buttons share a
    // point.
    static void ExpectClearLayout(const Engine::GameObject& screen,
                                  const Engine::Button* background = nullptr) {
        // Rectangles are read straight after a screen is activated, so the canvases have to be
        // brought up to date first, or old positions would be measured.
        Engine::Canvas::RefreshAll();
        for (const Engine::Graphic* graphic : screen.GetComponentsInChildren<Engine::Graphic>()) {
            // Half a pixel of slack on each side keeps rounding in the layout from counting as
            // leaving the screen.
            const Engine::Rect rect = graphic->GetRectTransform().ScreenRect();
            EXPECT_TRUE(rect.Min().x >= -0.5f && rect.Max().x <= 1080.5f && rect.Min().y >= -0.5f &&
                        rect.Max().y <= 1920.5f)
                << graphic->GetGameObject().Name() << " leaves the screen";
        }
        for (const Engine::Text* text : screen.GetComponentsInChildren<Engine::Text>()) {
            // Compares widths alone: the width the text asks for against that of its rectangle.
            // The height is not checked.
            const float room = text->GetRectTransform().Size().x;
            EXPECT_LE(TextMetrics::PreferredSize(*text).x, room)
                << text->GetText() << " does not fit its label";
        }
        std::vector<const Engine::Button*> buttons;
        for (const Engine::Button* button : screen.GetComponentsInChildren<Engine::Button>()) {
            // A button that serves as background lies under the others by design, so it is left
            // out of the overlap pairs; its graphics still have to stay on the screen.
            if (button != background) buttons.push_back(button);
        }
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a button with itself; three
            // buttons give three pairs.
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const Engine::Rect a = buttons[i]->GetComponent<Engine::RectTransform>()->ScreenRect();
                const Engine::Rect b = buttons[j]->GetComponent<Engine::RectTransform>()->ScreenRect();
                // Two rectangles are apart if a gap or a shared edge separates them along one
                // axis. Spans of 100 to 300 and 300 to 500 in x pass, since 300 <= 300, while 100
                // to 301 would fail unless y separates them.
                const bool apart = a.Max().x <= b.Min().x || b.Max().x <= a.Min().x ||
                                   a.Max().y <= b.Min().y || b.Max().y <= a.Min().y;
                EXPECT_TRUE(apart) << buttons[i]->GetGameObject().Name() << " overlaps "
                                   << buttons[j]->GetGameObject().Name();
            }
        }
    }

    // Initialized after the ScreenFixture base and before the constructor body, so the runtime and
    // the store exist when the screens are built.
    MainGameScreens screens = MainGameScreens::Build(UIRewardParameters(2.f, 1.f));
};

TEST_F(BuiltScreens, AllStartHiddenAfterInitialize) {
    for (const Engine::Component* screen : std::initializer_list<const Engine::Component*>{
             screens.main, screens.title, screens.retry, screens.reward, screens.welcomeBack,
             screens.settings}) {
        EXPECT_FALSE(screen->GetGameObject().ActiveSelf()) << screen->GetGameObject().Name();
    }
    // A hidden screen offers no press point, so a script cannot press a control before its screen
    // is opened.
    EXPECT_FALSE(Pressable("StartControl"));
}

TEST_F(BuiltScreens, ControlsArePressableByTheirContractNames) {
    // Screens are opened and closed one after the other because names repeat: the retry and the
    // welcome-back screen both have a "SkipButton", and a press goes by name alone.
    screens.title->Activate();
    for (const char* name : {"StartControl", "SettingButton"}) EXPECT_TRUE(Pressable(name)) << name;
    // StartControl is passed as the background, so the settings button may lie on top of it.
    ExpectClearLayout(
        screens.title->GetGameObject(),
        screens.title->GetTransform().Find("StartControl")->GetGameObject().GetComponent<Engine::Button>());
    screens.title->Close();

    // The action is given before Activate, so the screen opens with an advertisement to offer; the
    // empty function is enough because nothing is pressed here.
    screens.retry->SetRewardAdAction([](std::function<void(bool)>) {});
    screens.retry->Activate();
    for (const char* name : {"RetryButton", "RetryAdButton", "SkipButton"})
        EXPECT_TRUE(Pressable(name)) << name;
    ExpectClearLayout(screens.retry->GetGameObject());
    screens.retry->Close();

    screens.reward->Activate(200);
    // Lets 2.1 seconds of game time pass before looking, so that buttons which come in after the
    // opening are counted as well.
    StepSeconds(2.1f);
    for (const char* name : {"GetCoinButton", "StopButton"}) EXPECT_TRUE(Pressable(name)) << name;
    ExpectClearLayout(screens.reward->GetGameObject());
    screens.reward->Close();

    screens.welcomeBack->Activate(100, false);
    for (const char* name : {"AdButton", "SkipButton"}) EXPECT_TRUE(Pressable(name)) << name;
    ExpectClearLayout(screens.welcomeBack->GetGameObject());
    screens.welcomeBack->Close();

    screens.settings->Activate();
    for (const char* name : {"SoundButton", "VibrateButton", "CloseButton"})
        EXPECT_TRUE(Pressable(name)) << name;
    ExpectClearLayout(screens.settings->GetGameObject());

    // This screen has no control names to check, so only its layout is tested.
    screens.main->Activate();
    ExpectClearLayout(screens.main->GetGameObject());
}

TEST_F(BuiltScreens, InRunScreenLetsTheSteeringFingerThrough) {
    screens.main->Activate();
    // Coins, level and progress are filled in first, so the touches below are tried against a
    // screen that shows its content.
    screens.main->ShowCoin(2500);
    screens.main->ShowLevel(4);
    screens.main->ShowProgress(UITemplate::Scripts::General::Progress01(0.5f));
    EXPECT_EQ(screens.main->CoinViewTransform()->GetGameObject().Name(), "CoinView");
    for (const Engine::Vector2 point : {Engine::Vector2(540.f, 960.f), Engine::Vector2(900.f, 1860.f)}) {
        // An empty hit list means that no graphic takes the touch, in the middle of the screen or
        // near its edge, so it can go on to the steering.
        EXPECT_TRUE(Events().RaycastAll(point).empty());
    }
}
