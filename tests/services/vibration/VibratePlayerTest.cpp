// Vibration effects: the setting switch, the table lookup and the length in whole milliseconds.
#include <gtest/gtest.h>

#include "platform/services/LocalVibrator.h"
#include "services/vibration/VibratePlayer.h"
#include "services/vibration/Vibrator.h"
#include "support/ServicesFixture.h"

using Utility::Vibrate::VibrateDatabase;
using Utility::Vibrate::VibratePlayer;

// Plays effects through a small in-memory table and reads the lengths the local vibrator recorded.
// The player asks the setting callback first, then looks up the key, then hands the device a
// length converted from seconds to whole milliseconds.
class VibratePlayerTest : public ServicesFixture {
  protected:
    std::vector<std::int64_t> Vibrations() {
        std::vector<std::int64_t> lengths;
        for (const auto& vibration : Services().As<Engine::LocalVibrator>()->Vibrations()) {
            lengths.push_back(vibration.milliseconds);
        }
        return lengths;
    }

    // The player's callback reads this member at the time of the call, so a test can flip it after
    // construction.
    bool settingOn = true;
    VibratePlayer player{
        VibrateDatabase(
            {{"Short", 1519, 0.05f, 0.f}, {"Tick", 1520, 0.0125f, 0.f}, {"Long", 1521, 0.4f, 0.f}}),
        [this] { return settingOn; }};
};

TEST_F(VibratePlayerTest, EntryLengthsBecomeWholeMilliseconds) {
    player.Play("Short");
    player.Play("Tick");
    player.Play("Long");
    // Tick lasts 0.0125 s, which is 12.5 ms and ends as 12, not 13.
    EXPECT_EQ(Vibrations(), (std::vector<std::int64_t>{50, 12, 400}));
}

TEST_F(VibratePlayerTest, SettingOffPlaysNothingAndDoesNotLookTheKeyUp) {
    settingOn = false;
    EXPECT_NO_THROW(player.Play("Short"));
    // This key would throw with the setting on, so silence here proves the switch is checked
    // before the table.
    EXPECT_NO_THROW(player.Play("NoSuchEffect"));
    EXPECT_TRUE(Vibrations().empty());
}

TEST_F(VibratePlayerTest, UnknownKeyFailsWhileTheSettingIsOn) {
    EXPECT_THROW(player.Play("NoSuchEffect"), std::out_of_range);
}

TEST_F(VibratePlayerTest, VibratorPassesTheLengthToTheDeviceAndItsRumble) {
    std::vector<std::int64_t> rumbled;
    Services().As<Engine::LocalVibrator>()->SetRumble([&](std::int64_t ms) { rumbled.push_back(ms); });
    HXUL::Utils::Vibrator::Vibrate(30, 1519);
    HXUL::Utils::Vibrator::PlaySystemSound(1519);
    // Only Vibrate leaves a record; the system sound adds neither a vibration nor a rumble.
    EXPECT_EQ(Vibrations(), std::vector<std::int64_t>{30});
    EXPECT_EQ(rumbled, std::vector<std::int64_t>{30});
}
