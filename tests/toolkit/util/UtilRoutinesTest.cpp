// Util's timed routines: frame functions, elapsed ratios, delays, intervals and ticks.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/RuntimeFixture.h"
#include "toolkit/util/Util.h"

using namespace Engine;

namespace {
// Starts timed routines on a bare component and compares their callbacks with the frames stepped.
// Starting a routine runs it up to its first wait, so a first call can be seen before any step.
// Record gathers ratios in a list shared by the fixture, which is why tests that start a second
// routine clear it in between. The routines follow game time, so a time scale of 0 holds them.
struct Host : Component {};
}  // namespace

class UtilRoutines : public RuntimeFixture {
  protected:
    Host& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<float> values;
    Util::AnimationFrameFunc Record() {
        // The function writes to this fixture, so a routine using it must not outlive the test.
        return [this](float r) { values.push_back(r); };
    }
};

TEST_F(UtilRoutines, FuncAnimationRunsFromZeroToExactlyOne) {
    RoutineHandle routine = host.StartRoutine(Util::PlayFuncAnimationCoroutine(Record(), 0.5f));
    ASSERT_EQ(values, (std::vector<float>{0.f}));
    Step(40);
    EXPECT_FALSE(routine.IsRunning());
    ASSERT_GE(values.size(), 30u);
    EXPECT_EQ(values.back(), 1.f);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // The ratio is cut off at 1 and delivered once, so callers can hang an end action on it.
    EXPECT_EQ(std::count(values.begin(), values.end(), 1.f), 1);
}

TEST_F(UtilRoutines, FuncAnimationWithNoTimeCallsOnceWithOne) {
    // With no duration to divide by, the routine skips the 0, calls once with 1 and is over within
    // StartRoutine.
    for (float time : {0.f, -1.f}) {
        values.clear();
        RoutineHandle routine = host.StartRoutine(Util::PlayFuncAnimationCoroutine(Record(), time));
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_EQ(values, (std::vector<float>{1.f})) << "time " << time;
    }
}

TEST_F(UtilRoutines, FuncAnimationHoldsWhileTheGameIsPaused) {
    // Leaves a frame of nonzero length behind, which the ratio picks up once after the pause
    // begins.
    Step(2);
    RoutineHandle routine = host.StartRoutine(Util::PlayFuncAnimationCoroutine(Record(), 1.f));
    Time::SetTimeScale(0.f);
    Step(30);
    EXPECT_TRUE(routine.IsRunning());
    // Callbacks go on in each paused frame; it is the ratio that stands still.
    ASSERT_GT(values.size(), 30u);
    // r moved by the last frame before the pause, then holds.
    const float held = values[1];
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_EQ(values[i], held);
    EXPECT_LT(held, 1.f);
}

TEST_F(UtilRoutines, ElapsedTimeStartsOneFrameInAndEndsAfterTheRatioReachesOne) {
    // This routine adds the current frame's time before its first call, so a frame must have
    // passed for that call to be above 0. PlayFuncAnimationCoroutine starts at 0 instead.
    Step();
    RoutineHandle routine = host.StartRoutine(Util::ElapsedTimeCoroutine(0.1f, Record()));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_GT(values[0], 0.f);
    Step(10);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(values.back(), 1.f);
    EXPECT_EQ(std::count(values.begin(), values.end(), 1.f), 1);

    values.clear();
    Time::SetTimeScale(0.f);
    // Paused and with an end time of 0, the ratio would be 0 / 0; the routine reports 1 instead.
    host.StartRoutine(Util::ElapsedTimeCoroutine(0.f, Record()));
    EXPECT_EQ(values, (std::vector<float>{1.f})) << "an end time of 0 is reached at once, even paused";
}

TEST_F(UtilRoutines, TickCallsOncePerIntervalFromTheStart) {
    std::vector<float> times;
    // The first argument is the total time and the second the interval: calls fall at 0, 0.3, 0.6
    // and 0.9, and 1.2 is past the end. Two seconds are stepped to show that no more follow.
    host.StartRoutine(Util::TickCoroutine(1.f, 0.3f, [&] { times.push_back(Time::GameTime()); }));
    Runtime().StepFrames(200, 0.01f);
    ASSERT_EQ(times.size(), 4u);
    // Each wait may end up to one frame late.
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(times[i], 0.3f * i - 1e-4f) << i;
        // Lateness adds up over the waits, so the tolerance grows by one frame of 0.01 s per call.
        EXPECT_NEAR(times[i], 0.3f * i, 0.01f * i + 1e-4f) << i;
    }

    int calls = 0;
    host.StartRoutine(Util::TickCoroutine(0.f, 0.3f, [&] { ++calls; }));
    // With no total time even the opening call is left out.
    EXPECT_EQ(calls, 0);
    // An interval of 0 would never move time forward, so it is refused.
    EXPECT_THROW(host.StartRoutine(Util::TickCoroutine(1.f, 0.f, [&] { ++calls; })), std::invalid_argument);
}

TEST_F(UtilRoutines, IntervalAndTimeoutFollowGameTime) {
    int intervals = 0;
    int timeouts = 0;
    RoutineHandle interval = host.StartRoutine(Util::SetIntervalCoroutine(0.25f, [&] { ++intervals; }));
    host.StartRoutine(Util::SetTimeoutCoroutine([&] { ++timeouts; }, 0.5f));
    // The interval calls at once, while the timeout waits its full time.
    EXPECT_EQ(intervals, 1);
    // 38 frames of 0.025 s reach 0.95 s: the interval has called at 0, 0.25, 0.5 and 0.75, just
    // short of the next call at 1 s.
    Runtime().StepFrames(38, 0.025f);
    EXPECT_EQ(intervals, 4);
    EXPECT_EQ(timeouts, 1);
    host.StopRoutine(interval);
    Runtime().StepFrames(40, 0.025f);
    EXPECT_EQ(intervals, 4);
    EXPECT_EQ(timeouts, 1);
}
