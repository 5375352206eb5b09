// Timed routines: each kind of wait, owners ending them, exceptions, children.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/Recorder.h"
#include "support/RuntimeFixture.h"

using namespace Engine;

namespace {

// Starts coroutines, steps frames, and records how often or in which frame each body resumes.
// Starting runs a body at once up to its first wait; after that the runtime resumes it from the
// frame loop. Count loops forever, so it shows when something else ended a routine, while Mark
// notes the frame before and after a single wait. Routines started through a component depend on
// its object staying active; the free StartRoutine gives them no owner.
struct Host : Component {};

// Counts before it waits, so the counter reads one for the start plus one per resume.
Routine Count(int* counter, WaitAwaiter (*wait)()) {
    for (;;) {
        ++*counter;
        co_await wait();
    }
}

// The wait maker is taken by value and lives in the coroutine frame, so a lambda built inside a
// Case entry outlives the call that made it. The vector is only pointed to and must outlive the
// routine.
template <class MakeWait>
Routine Mark(std::vector<std::int64_t>* frames, MakeWait wait) {
    frames->push_back(Time::FrameCount());
    co_await wait();
    frames->push_back(Time::FrameCount());
}

}  // namespace

class Routines : public RuntimeFixture {
  protected:
    Host& host = GameObject::Create("host").AddComponent<Host>();
};

TEST_F(Routines, BodyRunsAtOnceUpToFirstWait) {
    int counter = 0;
    host.StartRoutine(Count(&counter, NextFrame));
    EXPECT_EQ(counter, 1);
    Step(3);
    EXPECT_EQ(counter, 4);
}

TEST(RoutineWaits, EachWaitResumesInItsFrame) {
    struct Case {
        const char* name;
        std::function<Routine(std::vector<std::int64_t>*)> start;
        // Follows from frames of 1/60 s and a start at about 0.0167 s. Waiting 0.09 s ends at
        // 0.1067 s, between frame 6 (0.1 s) and frame 7 (0.1167 s), so 7; waiting 0.04 s ends at
        // 0.0567 s, so 4. The first physics step falls in frame 2, when time passes 0.02 s.
        std::int64_t resumedFrame;
    };
    // Every routine starts in the per-frame hook of frame 1, at 1/60 s of game time.
    const Case cases[] = {
        {"next frame", [](auto* frames) { return Mark(frames, NextFrame); }, 2},
        {"end of frame", [](auto* frames) { return Mark(frames, WaitEndOfFrame); }, 1},
        {"seconds of game time", [](auto* frames) { return Mark(frames, [] { return WaitSeconds(0.09f); }); },
         7},
        {"zero seconds", [](auto* frames) { return Mark(frames, [] { return WaitSeconds(0.f); }); }, 2},
        {"real seconds", [](auto* frames) { return Mark(frames, [] { return WaitRealSeconds(0.04f); }); }, 4},
        {"until, already true",
         [](auto* frames) { return Mark(frames, [] { return WaitUntil([] { return true; }); }); }, 1},
        {"until",
         [](auto* frames) {
             return Mark(frames, [] { return WaitUntil([] { return Time::FrameCount() >= 5; }); });
         },
         5},
        {"while",
         [](auto* frames) {
             return Mark(frames, [] { return WaitWhile([] { return Time::FrameCount() < 5; }); });
         },
         5},
        {"physics step", [](auto* frames) { return Mark(frames, WaitPhysicsStep); }, 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        std::vector<std::int64_t> frames;
        // A new runtime restarts the frame count for each case. It is declared after log and
        // frames so that these outlive the objects and routines pointing at them.
        Runtime runtime;
        auto& recorder = GameObject::Create("host").AddComponent<Recorder>(&log);
        recorder.onUpdate = [&] {
            if (Time::FrameCount() == 1) recorder.StartRoutine(c.start(&frames));
        };
        runtime.StepFrames(10, 1.f / 60.f);
        ASSERT_EQ(frames.size(), 2u) << c.name;
        EXPECT_EQ(frames[0], 1) << c.name;
        EXPECT_EQ(frames[1], c.resumedFrame) << c.name;
    }
}

TEST_F(Routines, GameSecondsStopWithTimeScaleButRealSecondsDoNot) {
    std::vector<std::int64_t> game;
    std::vector<std::int64_t> real;
    host.StartRoutine(Mark(&game, [] { return WaitSeconds(0.5f); }));
    host.StartRoutine(Mark(&real, [] { return WaitRealSeconds(0.5f); }));
    Time::SetTimeScale(0.f);
    // 60 frames are a full second of real time, past the 0.5 s wait, but add no game time.
    Step(60);
    EXPECT_EQ(game.size(), 1u);
    EXPECT_EQ(real.size(), 2u);
    Time::SetTimeScale(1.f);
    Step(31);
    EXPECT_EQ(game.size(), 2u);
}

TEST_F(Routines, DestroyingOwnerEndsItsRoutines) {
    int counter = 0;
    RoutineHandle handle = host.StartRoutine(Count(&counter, NextFrame));
    Step(2);
    Destroy(&host.GetGameObject());
    Step();
    // Read after the step, because the owner lives until the end of that frame and its routine may
    // still resume in it.
    const int atDestroy = counter;
    Step(5);
    EXPECT_EQ(counter, atDestroy);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, DeactivatingOwnerEndsItsRoutinesAndFireAndForgetOnesLive) {
    int owned = 0;
    int free = 0;
    host.StartRoutine(Count(&owned, NextFrame));
    StartRoutine(Count(&free, NextFrame));
    host.GetGameObject().SetActive(false);
    // Reactivating does not bring the owned routine back: it stays at 1, while the free one
    // reaches 1 + 3 = 4.
    host.GetGameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(free, 4);
}

TEST_F(Routines, StartingOnInactiveComponentIsAnError) {
    host.GetGameObject().SetActive(false);
    int counter = 0;
    EXPECT_THROW(host.StartRoutine(Count(&counter, NextFrame)), std::logic_error);
}

TEST_F(Routines, CreatedHookAndDisabledComponentMayStartRoutines) {
    struct Starter : Component {
        int counter = 0;
        void Awake() override { StartRoutine(Count(&counter, NextFrame)); }
    };
    auto& starter = GameObject::Create("starter").AddComponent<Starter>();
    EXPECT_EQ(starter.counter, 1);
    starter.SetEnabled(false);
    starter.StartRoutine(Count(&starter.counter, NextFrame));
    Step(2);
    // Two routines share the counter, each adding 1 at its start and 2 over the two frames.
    // Disabling the component ended neither, unlike deactivating its object.
    EXPECT_EQ(starter.counter, 6);
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    LogCapture capture;
    int counter = 0;
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    RoutineHandle bad = host.StartRoutine(failing());
    host.StartRoutine(Count(&counter, NextFrame));
    Step(3);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_EQ(counter, 4);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
}

TEST_F(Routines, ConditionThatThrowsEndsOnlyItsRoutine) {
    LogCapture capture;
    int counter = 0;
    auto waiting = []() -> Routine {
        co_await WaitUntil([] {
            // Returning false at first lets the routine go to sleep, so the throw comes from a
            // later check inside Step.
            if (Time::FrameCount() >= 2) throw std::runtime_error("bad condition");
            return false;
        });
    };
    RoutineHandle bad = host.StartRoutine(waiting());
    host.StartRoutine(Count(&counter, NextFrame));
    EXPECT_NO_THROW(Step(3));
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_EQ(counter, 4);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad condition"));
}

TEST_F(Routines, AwaitingChildRoutineRunsItAndSeesItsException) {
    std::vector<std::string> steps;
    // A lambda coroutine reads its captures from the lambda object, not from a copy in the
    // coroutine, so child and parent must stay in scope while their routines run.
    auto child = [&](bool fail) -> Routine {
        steps.push_back("child start");
        co_await NextFrame();
        if (fail) throw std::runtime_error("child failed");
        steps.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        co_await child(false);
        steps.push_back("after first");
        try {
            co_await child(true);
        } catch (const std::runtime_error&) {
            steps.push_back("caught");
        }
    };
    RoutineHandle handle = host.StartRoutine(parent());
    EXPECT_EQ(steps, (std::vector<std::string>{"child start"}));
    Step(2);
    // The first frame ends the first child and starts the second in one go; the second frame
    // throws into parent's catch.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"child start", "child end", "after first", "child start", "caught"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, StopFromInsideItsOwnBodyIsSafe) {
    int after = 0;
    RoutineHandle self;
    auto body = [&]() -> Routine {
        // Waiting first lets self be assigned: StartRoutine runs the body up to here before it
        // returns the handle.
        co_await NextFrame();
        // The stop takes hold at the next wait, so after still goes to 1 but not to 2.
        host.StopRoutine(self);
        ++after;
        co_await NextFrame();
        ++after;
    };
    self = host.StartRoutine(body());
    Step(3);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(Routines, WaitForAnotherStartedRoutine) {
    std::vector<std::int64_t> frames;
    RoutineHandle first = host.StartRoutine(Mark(&frames, [] { return WaitSeconds(0.1f); }));
    bool done = false;
    auto waiter = [&]() -> Routine {
        co_await WaitFor(first);
        done = true;
    };
    host.StartRoutine(waiter());
    // Five frames reach 0.083 s, short of the 0.1 s wait; eight reach 0.133 s.
    Step(5);
    EXPECT_FALSE(done);
    Step(3);
    EXPECT_TRUE(done);
}

TEST_F(Routines, StoppedWhileWaitingEachWaitKindIsForgottenSafely) {
    // The stopped routines' entries must outlive their places in the wait lists (checked under ASan).
    for (WaitAwaiter (*wait)() : {WaitEndOfFrame, WaitPhysicsStep, NextFrame}) {
        int counter = 0;
        // No handle kept: a handle would keep the entry's memory alive and hide the fault.
        host.StopRoutine(host.StartRoutine(Count(&counter, wait)));
        // Frames of 0.02 s each carry a physics step, so that kind of wait gets its turn too.
        Runtime().StepFrames(3, 0.02f);
        EXPECT_EQ(counter, 1);
        EXPECT_EQ(Runtime().Routines().RunningCount(), 0);
    }
}
