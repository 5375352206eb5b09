// The trusted clock, count-down timers catching up with it, and server-adjusted time.
#include "shell/time/Timer.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "shell/time/NowUtil.h"
#include "shell/time/TimeManager.h"
#include "shell/time/TimerManager.h"
#include "support/RuntimeFixture.h"

namespace {

using HXUL::Manager::TimeManager;
using HXUL::Manager::TimerManager;
using HXUL::Utils::Timer;

// Runs the clock and the timers by stepping frames and by setting the time directly. Both managers
// sit on one object, and a timer registers with the timer manager when started, without being
// handed it. A timer loses time either frame by frame or in one jump when it is given a newer time
// stamp, and its end events run once when it reaches zero.
class TimerTest : public RuntimeFixture {
  protected:
    TimerTest() {
        Runtime().Scenes().CreateScene("Test");
        Engine::GameObject& common = Engine::GameObject::Create("Common");
        clock = &common.AddComponent<TimeManager>();
        timers = &common.AddComponent<TimerManager>();
    }
    TimeManager* clock;
    TimerManager* timers;
};

TEST_F(TimerTest, ClockCountsFrameTimeFromTheLastSet) {
    EXPECT_FALSE(clock->Initialized());
    // Setting the current time alone does not count as initialised; that takes the start time.
    clock->SetCurrentTimeUnix(500);
    EXPECT_FALSE(clock->Initialized());
    clock->SetStartTimeUnix(1000);
    EXPECT_TRUE(clock->Initialized());
    Step(150);
    // 150 frames of 1/60 s are 2.5 s, and the fraction is cut off: 1000 + 2 = 1002.
    EXPECT_EQ(clock->GetCurrentTimeUnix(), 1002);
    EXPECT_EQ(clock->GetElapsedTimeSeconds(990), 12);
    clock->SetCurrentTimeUnix(86400 * 3);
    // Days are counted by day number, 3 - 1 = 2, although five seconds are missing to two full
    // days.
    EXPECT_EQ(clock->GetPassDays(std::int64_t{86400 + 5}), 2);
}

TEST_F(TimerTest, TimerCatchesUpWithTheTrustedTime) {
    clock->SetStartTimeUnix(1000);
    Timer timer;
    int ended = 0;
    timer.AddTimerEndEvent([&] { ++ended; });
    timer.SetTime(5.f, 1000);
    timer.Start();
    clock->SetCurrentTimeUnix(1003);
    // Three seconds have passed since the stamp of 1000, so 5 - 3 = 2 remain. The jump to 1007
    // would give -2 and is held at zero.
    timer.UpdateTimeStamp(1003);
    EXPECT_FLOAT_EQ(timer.Time(), 2.f);
    EXPECT_EQ(ended, 0);
    clock->SetCurrentTimeUnix(1007);
    timer.UpdateTimeStamp(1007);
    EXPECT_FLOAT_EQ(timer.Time(), 0.f);
    EXPECT_EQ(ended, 1);
    // Its own stop ran first, so the manager let it go.
    EXPECT_FALSE(timers->ContainsTimer(&timer));
}

TEST_F(TimerTest, ManagerCountsTimersDownAndEndsThemOnce) {
    Timer first;
    Timer second;
    int ended = 0;
    first.AddTimerEndEvent([&] { ++ended; });
    // Ending the first stops the second in the same pass without upsetting it.
    first.AddTimerEndEvent([&] { second.Stop(); });
    first.SetTime(0.5f, 0);
    second.SetTime(2.f, 0);
    first.Start();
    // The second start must not register the timer twice, or it would run down at double speed and
    // be over before frame 29.
    first.Start();
    second.Start();
    // Half a second is 30 frames, so the timer is still active after 29 and has ended after 31.
    Step(29);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(first.IsActive());
    Step(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timers->ContainsTimer(&first));
    EXPECT_FALSE(timers->ContainsTimer(&second));
    Step(60);
    EXPECT_EQ(ended, 1);

    Timer added;
    // Taking time from an empty timer stays at zero and does not go negative.
    added.SubTime(1.f, 7);
    EXPECT_FLOAT_EQ(added.Time(), 0.f);
    EXPECT_TRUE(added.CheckEndEvent());
    added.AddTime(3.f, 8);
    EXPECT_FALSE(added.CheckEndEvent());
    EXPECT_EQ(added.TimeStamp(), 8);
}

TEST(NowUtil, AdjustsToTheServerAndCapsDeltas) {
    using Torvane::TVUL::Utils::NowUtil;
    NowUtil::Adjust(NowUtil::DeviceNowF() - 100.0);
    EXPECT_NEAR(NowUtil::NowF(), NowUtil::DeviceNowF() - 100.0, 1.5);
    // The difference of three thousand million seconds is capped at 2147483647, the largest signed
    // 32-bit value.
    EXPECT_DOUBLE_EQ(NowUtil::DeltaF(NowUtil::NowF() + 3'000'000'000.0), 2147483647.0);
    EXPECT_EQ(NowUtil::ConvertToUnixTime(Engine::DateTime::FromParts(1970, 1, 2)), 86400);
    // The adjustment is static, so it is set back to the device clock for whatever runs next.
    NowUtil::Adjust(NowUtil::DeviceNowF());
}

}  // namespace
