// Tasks yield values; member routines end with their component, whoever started or awaits them.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainThreadQueue.h"
#include "support/RuntimeFixture.h"

using namespace Engine;

namespace {

// Checks coroutines as the fixture steps frames: values and exceptions pass through co_await, a
// started task keeps its outcome in its handle, and a component's member routine stops with the
// component. The free tasks are awaited or started by the tests, while Floor's routine shows its
// progress in a counter outside it. Waits end as frames are stepped, so a test starts, steps and
// then looks. FloorsAfter gives twice its frame count, 4 for 2 frames.
Task<int> FloorsAfter(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return frames * 2;
}

Task<int> Failing() {
    // The wait puts the throw in a later frame, so the exception does not come out of the starting
    // call.
    co_await NextFrame();
    throw std::runtime_error("no road");
}

// A result computed on another thread and handed back through the main-thread queue.
Task<int> FromWorker() {
    std::optional<int> answer;
    std::thread worker([&] { MainThreadQueue::Post([&] { answer = 41 + 1; }); });
    // The join ends the thread, not the wait. The answer is set when the posted closure runs, so
    // the task goes on to poll for it; answer lives in the coroutine frame and outlasts that wait.
    worker.join();
    co_await WaitUntil([&] { return answer.has_value(); });
    co_return *answer;
}

class Floor : public Component {
  public:
    // Has to be set before Blink starts, which dereferences it unchecked.
    int* ticks = nullptr;
    Routine Blink() {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
    Task<int> Height() {
        co_await WaitSeconds(10.f);
        co_return 3;
    }
};

}  // namespace

class Tasks : public RuntimeFixture {
  protected:
    // Outlives the components that count into it.
    int ticks = 0;
};

TEST_F(Tasks, AwaitedTasksGiveTheirValueOrTheirException) {
    std::vector<int> seen;
    std::string failure;
    // Named, so the closure outlives the routine's waits.
    auto body = [&]() -> Routine {
        seen.push_back(co_await FloorsAfter(2));
        seen.push_back(co_await FromWorker());
        try {
            // The exception surfaces at the co_await, so the awaiting routine can catch it like
            // one from a plain call.
            co_await Failing();
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
    };
    StartRoutine(body());
    // Five frames cover the two waits of FloorsAfter, the wait for the posted answer and the one
    // in Failing.
    Step(5);
    EXPECT_EQ(seen, (std::vector<int>{4, 42}));
    EXPECT_EQ(failure, "no road");
}

TEST_F(Tasks, AStartedTaskKeepsItsValueInItsHandle) {
    TaskHandle<int> handle = StartTask(FloorsAfter(1));
    EXPECT_TRUE(handle.IsRunning());
    // Asking too early throws instead of blocking until the value is there.
    EXPECT_THROW(handle.Result(), std::logic_error);
    Step();
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_TRUE(handle.HasResult());
    EXPECT_EQ(handle.Result(), 2);

    // Nobody awaits the next task, so its exception shows up as an error in the log and as a
    // handle without a result.
    LogCapture capture;
    TaskHandle<int> failed = StartTask(Failing());
    Step();
    EXPECT_FALSE(failed.HasResult());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no road"));
}

TEST_F(Tasks, AMemberRoutineEndsWhenItsComponentDiesWhoeverRunsIt) {
    // This component stays alive throughout, so a routine it runs can only be stopped by the death
    // of the floor.
    auto& other = GameObject::Create("manager").AddComponent<Floor>();
    other.ticks = &ticks;
    enum { FIRE_AND_FORGET, ON_ANOTHER_COMPONENT, AWAITED_BY_ANOTHER, NOT_YET_STARTED, TASK_ON_ANOTHER };
    for (int way :
         {FIRE_AND_FORGET, ON_ANOTHER_COMPONENT, AWAITED_BY_ANOTHER, NOT_YET_STARTED, TASK_ON_ANOTHER}) {
        ticks = 0;
        auto& floor = GameObject::Create("floor").AddComponent<Floor>();
        floor.ticks = &ticks;
        bool awaiterWentOn = false;
        auto awaitMember = [&](Floor& member) -> Routine {
            co_await member.Blink();
            awaiterWentOn = true;
        };
        // A way that leaves one of these handles unset relies on an empty handle reporting that it
        // is not running.
        RoutineHandle running;
        std::optional<Routine> unstarted;
        TaskHandle<int> task;
        switch (way) {
            case FIRE_AND_FORGET:
                running = StartRoutine(floor.Blink());
                break;
            case ON_ANOTHER_COMPONENT:
                running = other.StartRoutine(floor.Blink());
                break;
            case AWAITED_BY_ANOTHER:
                running = other.StartRoutine(awaitMember(floor));
                break;
            case NOT_YET_STARTED:
                // The call only makes the routine; it is started further down, when its component
                // is already gone.
                unstarted = floor.Blink();
                break;
            case TASK_ON_ANOTHER:
                task = other.StartTask(floor.Height());
                break;
        }
        Step(2);
        Destroy(&floor.GetGameObject());
        Step();
        // Read after the step that carries out the destruction, so earlier ticks are allowed and
        // only later ones fail the test.
        const int ticksAtDeath = ticks;
        if (unstarted) running = StartRoutine(std::move(*unstarted));
        Step(3);
        EXPECT_EQ(ticks, ticksAtDeath) << "way " << way;
        EXPECT_FALSE(running.IsRunning()) << "way " << way;
        EXPECT_FALSE(task.IsRunning()) << "way " << way;
        EXPECT_FALSE(awaiterWentOn) << "way " << way;
    }
}
