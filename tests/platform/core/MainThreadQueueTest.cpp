// Work posted from other threads runs on the main thread at the next frame's input step.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainThreadQueue.h"
#include "support/Recorder.h"
#include "support/RuntimeFixture.h"

using namespace Engine;
using Log = std::vector<std::string>;

// Posts closures to the runtime's main-thread queue and steps frames to see when, where and
// whether they run. With a runtime alive, posting stores the work and the next step drains it
// ahead of the component hooks. The last test creates its runtimes itself instead of using the
// fixture, to cover the times before, between and after them.
class MainThreadQueueTest : public RuntimeFixture {};

TEST_F(MainThreadQueueTest, WorkFromOtherThreadsRunsOnTheMainThreadBeforeTheFrameHooks) {
    GameObject::Create("a").AddComponent<Recorder>(&log);
    log.clear();
    const auto mainThread = std::this_thread::get_id();
    std::atomic<int> offMain = 0;
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                MainThreadQueue::Post([&] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    // The log has no lock, so this push relies on the closures all running on the
                    // one thread that drains the queue.
                    log.push_back("posted");
                });
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(log.empty());
    Step();
    // Four threads post 100 each, followed by Start, Update and LateUpdate of the first frame.
    ASSERT_EQ(log.size(), 400u + 3u);
    EXPECT_EQ(log[399], "posted");
    EXPECT_EQ(log[400], "r.Start");
    EXPECT_EQ(offMain, 0);
}

TEST_F(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // If draining also took work added meanwhile, this repost would keep the first step from
        // ever ending.
        MainThreadQueue::Post(again);
    };
    MainThreadQueue::Post(again);
    Step();
    EXPECT_EQ(runs, 1);
    Step(2);
    EXPECT_EQ(runs, 3);
}

TEST_F(MainThreadQueueTest, FailingWorkIsLoggedAndTheRestRuns) {
    LogCapture capture;
    bool ran = false;
    MainThreadQueue::Post([] { throw std::runtime_error("boom"); });
    MainThreadQueue::Post([&] { ran = true; });
    Step();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
}

TEST(MainThreadQueueLifetime, WorkWithoutARuntimeOrLeftAtItsEndIsDroppedUnrun) {
    auto witness = std::make_shared<int>(0);
    // Each closure holds a copy of witness, so a count of 1 shows that the closure was destroyed
    // and not kept.
    MainThreadQueue::Post([witness] { ++*witness; });
    EXPECT_EQ(witness.use_count(), 1);
    {
        Runtime runtime;
        MainThreadQueue::Post([witness] { ++*witness; });
        EXPECT_EQ(runtime.Posted().PendingCount(), 1u);
    }
    EXPECT_EQ(witness.use_count(), 1);
    // A background thread outliving the runtime posts into nothing.
    std::thread late([witness] { MainThreadQueue::Post([witness] { ++*witness; }); });
    late.join();
    Runtime next;
    next.Step(1.f / 60.f);
    EXPECT_EQ(*witness, 0);
}
