// The stage driver's phases and its record keeping on pause and quit.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "platform/core/Runtime.h"
#include "platform/util/DateTime.h"

// Adds nothing to the run fixture; the phases are driven by direct calls on the driver, with no
// run played.
class Driver_ : public RunFixture {};

TEST_F(Driver_, SettingTheSceneUpEntersStartAndThePhasesFollowTheTable) {
    Load(Stage(""));
    EXPECT_EQ(CurrentPhase(), Phase::START);
    EXPECT_EQ(&Driver(), Assets::MainGame::GameSceneManager::Inst.Get());
    Driver().BeginGoalReady();
    EXPECT_EQ(CurrentPhase(), Phase::GOAL_READY);
    Driver().EnterGoalGame();
    EXPECT_EQ(CurrentPhase(), Phase::GOAL_GAME_START);
    Driver().BeginGoalGame();
    EXPECT_EQ(CurrentPhase(), Phase::GOAL_GAME_PLAY);
}

TEST_F(Driver_, PauseStampsTheQuitTimeAndSavesTheRecord) {
    Load(Stage(""));
    // Changed in memory only, so finding 35 in the store below shows that the pause itself saved
    // the record.
    User::Data::Coin = 35.f;
    Runtime().SendApplicationPause(true);
    const auto stamped = Engine::DateTime::Parse(User::Data::LastQuitDateTime);
    ASSERT_TRUE(stamped.has_value()) << User::Data::LastQuitDateTime;
    // Compares days rather than times, because the clock moves on between the stamp and this
    // check.
    EXPECT_LE(Engine::DateTime::DaysBetween(*stamped, Engine::DateTime::Now()), 0);
    EXPECT_EQ(store.GetString("User+Data_LastQuitDateTime"), User::Data::LastQuitDateTime);
    EXPECT_FLOAT_EQ(store.GetFloat("User+Data_Coin"), 35.f);
    // Emptied so that any stamp written on resuming would show up.
    User::Data::LastQuitDateTime.clear();
    Runtime().SendApplicationPause(false);
    EXPECT_TRUE(User::Data::LastQuitDateTime.empty()) << "resuming writes nothing";
}
