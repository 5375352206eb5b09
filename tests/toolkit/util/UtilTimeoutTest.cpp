// Timeouts run by a Util component: game or real time, removal, several Util components.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/RuntimeFixture.h"
#include "toolkit/util/Util.h"
#include "toolkit/util/UtilTimeout.h"

using namespace Engine;

// Drives Util timeouts by stepping the runtime in small fixed frames and watching flags or an
// order list that the callbacks write. The constructor adds the Util component that runs the list,
// so a test only has to call setTimeout and step. The pending list is reached through static
// calls, and callbacks capture locals by reference, so a timeout must have run before those locals
// go away.
class UtilTimeouts : public RuntimeFixture {
  protected:
    UtilTimeouts() { GameObject::Create("util").AddComponent<Util>(); }
    // Real seconds until the callback runs, stepping 0.01 s frames.
    float RealSecondsUntil(const bool& fired, float limit) {
        const float start = Time::RealTime();
        while (!fired && Time::RealTime() - start < limit) Runtime().Step(0.01f);
        // The result is rounded up to whole frames, and -1 marks a callback that did not run
        // within the limit.
        return fired ? Time::RealTime() - start : -1.f;
    }
};

TEST_F(UtilTimeouts, RealTimeTimeoutsIgnoreTheTimeScale) {
    struct Case {
        float timeScale;
        bool isTimeScale;
        float expectedSeconds;  // -1: not within 5 s
    };
    const Case cases[] = {
        {1.f, false, 1.f}, {0.5f, false, 2.f}, {0.f, false, -1.f},
        {0.5f, true, 1.f}, {0.f, true, 1.f},   {2.f, true, 1.f},
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        bool fired = false;
        // Passing true selects real time. With false, 1 s of game time at scale 0.5 takes 2 real
        // seconds, and at scale 0 it never comes due.
        Util::setTimeout([&] { fired = true; }, 1.f, c.isTimeScale);
        const float took = RealSecondsUntil(fired, 5.f);
        if (c.expectedSeconds < 0.f) {
            EXPECT_EQ(took, -1.f) << c.timeScale;
        } else {
            EXPECT_NEAR(took, c.expectedSeconds, 0.025f) << c.timeScale << " " << c.isTimeScale;
        }
        Time::SetTimeScale(1.f);
        // Lets the timeout left over from the scale 0 case run while its captured flag still
        // exists; it returns at once when the flag is already set.
        RealSecondsUntil(fired, 5.f);
    }
    EXPECT_TRUE(Util::TimeoutList().empty());
}

TEST_F(UtilTimeouts, DueTimeoutsRunInOrderAndLeaveTheRestPending) {
    std::vector<int> order;
    Util::setTimeout([&] { order.push_back(1); }, 0.045f, false);
    Util::setTimeout([&] { order.push_back(2); }, 0.5f, false);
    Util::setTimeout(
        [&] {
            order.push_back(3);
            // Added during the pass: waits at least until the next frame.
            Util::setTimeout([&] { order.push_back(4); }, 0.f, false);
        },
        0.045f, false);
    ASSERT_EQ(Util::TimeoutList().size(), 3u);
    // IDs go up by one per timeout, so the first and third differ by 2.
    EXPECT_EQ(Util::TimeoutList()[2].timeoutManagerID - Util::TimeoutList()[0].timeoutManagerID, 2.f);

    // Six frames make 0.06 s: the 0.045 s timeouts come due in the fifth, leaving the sixth for
    // the one added during that pass.
    Runtime().StepFrames(6, 0.01f);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
    ASSERT_EQ(Util::TimeoutList().size(), 1u);
    // The survivor is the half-second timeout, and its timeoutTime is not reduced as frames pass.
    EXPECT_EQ(Util::TimeoutList()[0].timeoutTime, 0.5f);
}

TEST_F(UtilTimeouts, SeveralUtilComponentsRunTheListOnce) {
    GameObject::Create("second util").AddComponent<Util>();
    bool fired = false;
    Util::setTimeout([&] { fired = true; }, 0.5f, false);
    // If both components added their frame time, the callback would run after about 0.25 s, well
    // outside the tolerance.
    EXPECT_NEAR(RealSecondsUntil(fired, 2.f), 0.5f, 0.015f);
}
