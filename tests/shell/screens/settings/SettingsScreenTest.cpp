// The settings screen: switches over injected readers and writers, closing, and wiring in either order.
#include <gtest/gtest.h>

#include "progress/UserData.h"
#include "shell/screens/ScreenFixture.h"
#include "shell/screens/build/UISettingsBuilder.h"
#include "shell/screens/general/StateSwitchButton.h"
#include "shell/screens/settings/BasicTypePane.h"
#include "shell/screens/settings/RestoreTypePane.h"
#include "shell/screens/settings/UISettings.h"

using UITemplate::UISettings;
using UITemplate::Build::UISettingsBuilder;
using UITemplate::Scripts::General::StateSwitchButton;
using UITemplate::Scripts::Setting::BasicTypePane;
using UITemplate::Scripts::Setting::RestoreTypePane;

// Drives the settings screen through its buttons and checks both the images shown and the player's
// saved vibration flag. The owner hands the screen a reader and a writer; activating the screen
// shows the reader's value, and a click passes the opposite value to the writer. The tests wire
// these actions before or after the panes are found, since both orders must work. The flag is
// global to the process, so the fixture notes its value when built and puts it back when
// destroyed, or one test's click would leak into the next.
class SettingsScreen : public ScreenFixture {
  protected:
    SettingsScreen() : _vibrationBefore(User::Data::IsVibrationActive) {}
    ~SettingsScreen() override { User::Data::IsVibrationActive = _vibrationBefore; }

    // The owner's wiring of the vibration switch to the player's saved flag.
    static void WireVibration(UISettings& settings) {
        // The switch holds no copy of its own here: the reader looks the flag up when it is
        // called, and the writer changes memory first so that the save that follows stores the new
        // value.
        settings.SetVibrateSettingAction([] { return User::Data::IsVibrationActive; },
                                         [](bool active) {
                                             User::Data::IsVibrationActive = active;
                                             User::Data::StaticSave();
                                         });
    }
    // The result of Find is used unchecked, so the path must exist. The whole chain of parents
    // counts, so an image that is itself active still reads as not shown while the screen is
    // hidden.
    static bool Shown(const UISettings& settings, const char* path) {
        return settings.GetTransform().Find(path)->GetGameObject().ActiveInHierarchy();
    }

  private:
    bool _vibrationBefore;
};

TEST_F(SettingsScreen, VibrationSwitchShowsTheFlagAndAClickStoresItsOpposite) {
    UISettings& settings = UISettingsBuilder::Build(Canvas());
    settings.Initialize();
    EXPECT_FALSE(settings.GetGameObject().ActiveSelf());
    User::Data::IsVibrationActive = true;
    WireVibration(settings);
    settings.Activate();
    EXPECT_TRUE(Shown(settings, "SettingPane/Inner/VibrateButton/OnImage"));
    EXPECT_FALSE(Shown(settings, "SettingPane/Inner/VibrateButton/OffImage"));

    ASSERT_TRUE(Press("VibrateButton"));
    EXPECT_FALSE(User::Data::IsVibrationActive);
    // The fallback of -1 tells a flag that was never saved from one saved as 0, so this also
    // proves that the click wrote to the store.
    EXPECT_EQ(Store().GetInt("User+Data_IsVibrationActive", -1), 0);
    EXPECT_FALSE(Shown(settings, "SettingPane/Inner/VibrateButton/OnImage"));
    EXPECT_TRUE(Shown(settings, "SettingPane/Inner/VibrateButton/OffImage"));

    // The unwired sound switch keeps its images and ignores clicks.
    ASSERT_TRUE(Press("SoundButton"));
    EXPECT_TRUE(Shown(settings, "SettingPane/Inner/SoundButton/OnImage"));
}

TEST_F(SettingsScreen, CloseHidesThenRunsTheFlowEndAction) {
    UISettings& settings = UISettingsBuilder::Build(Canvas());
    settings.Initialize();
    settings.Activate();
    // No flow end action has been set yet, so this press covers closing without one.
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_FALSE(settings.GetGameObject().ActiveSelf());

    // It starts as true so that the test also fails if the action never runs; it turns false only
    // when the screen is already inactive inside the action.
    bool shownAtFlowEnd = true;
    settings.SetFlowEndAction([&] { shownAtFlowEnd = settings.GetGameObject().ActiveSelf(); });
    settings.Activate();
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_FALSE(shownAtFlowEnd);
}

TEST_F(SettingsScreen, ActionsWiredBeforeThePaneIsFoundStillReachIt) {
    // The screen object wakes only when shown, after its actions were set.
    Engine::GameObject& screen = MakeElement("UISettings", Canvas(), {0.f, 0.f}, {900.f, 900.f});
    screen.SetActive(false);
    auto& settings = screen.AddComponent<UISettings>();
    User::Data::IsVibrationActive = false;
    WireVibration(settings);
    int restores = 0;
    settings.SetRestoreAction([&] { ++restores; });

    auto& close = MakeButton("CloseButton", screen, {0.f, -300.f}, {200.f, 100.f});
    auto& vibrate = MakeButton("VibrateButton", screen, {0.f, 0.f}, {200.f, 100.f});
    auto& on = MakeImage("OnImage", vibrate.GetGameObject(), {0.f, 0.f}, {10.f, 10.f});
    auto& off = MakeImage("OffImage", vibrate.GetGameObject(), {0.f, 0.f}, {10.f, 10.f});
    // Both images lie over the button, so they are taken out of hit testing to leave the press to
    // the button itself.
    on.SetRaycastTarget(false);
    off.SetRaycastTarget(false);
    auto& vibrateSwitch = vibrate.GetGameObject().AddComponent<StateSwitchButton>(&vibrate, &on, &off);
    auto& restore = MakeButton("RestoreButton", screen, {0.f, 300.f}, {200.f, 100.f});
    // The second reference stays null, so the pane has to wake and work without that control.
    BasicTypePane::Refs refs{&close, nullptr, &vibrateSwitch};
    screen.AddComponent<RestoreTypePane>(refs, &restore);

    settings.Activate();
    // The flag was false when the screen was shown, so the off image here proves that the reader
    // set earlier reached the switch.
    EXPECT_FALSE(on.GetGameObject().ActiveSelf());
    EXPECT_TRUE(off.GetGameObject().ActiveSelf());
    ASSERT_TRUE(Press("VibrateButton"));
    EXPECT_TRUE(User::Data::IsVibrationActive);
    EXPECT_TRUE(on.GetGameObject().ActiveSelf());

    // The restore button runs whichever restore action is current.
    ASSERT_TRUE(Press("RestoreButton"));
    settings.SetRestoreAction([&] { restores += 10; });
    ASSERT_TRUE(Press("RestoreButton"));
    // The first press adds 1 and the second adds 10. Keeping the old action would give 2, and
    // running both on the second press would give 12.
    EXPECT_EQ(restores, 11);
}

TEST_F(SettingsScreen, BasicPaneRefusesARestoreAction) {
    UISettings& settings = UISettingsBuilder::Build(Canvas());
    // The builder's screen has a pane without restore support, so the action is turned down with a
    // warning instead of an exception.
    settings.SetRestoreAction([] {});
    EXPECT_TRUE(
        capture.Contains(Engine::LogLevel::Warning, "このUIはRestoreアクションの登録に対応していません。"));
}
