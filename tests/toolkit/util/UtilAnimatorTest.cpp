// Animators: one routine per manager, queued steps, value and position moves.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/RuntimeFixture.h"
#include "toolkit/util/UtilEasing.h"
#include "toolkit/util/UtilFuncAnimatorManager.h"
#include "toolkit/util/UtilMoveAnimator.h"
#include "toolkit/util/UtilValueAnimator.h"

using namespace Engine;

namespace {
// Steps frames by hand and looks at what animator callbacks receive and where values and positions
// end up. A bare component hosts the routines. The function animator gives its callbacks a ratio
// from 0 to 1, the value animator gives them the moving number itself, and the move animator
// changes a transform. Nothing advances between steps, so a test starts a move, steps some frames
// and then compares.
struct Host : Component {};
}  // namespace

class UtilAnimators : public RuntimeFixture {
  protected:
    Host& host = GameObject::Create("host").AddComponent<Host>();
};

TEST_F(UtilAnimators, QueuedStepsPlayInOrderEachStartingAsThePreviousEnds) {
    Util::FuncAnimatorManager manager(host);
    std::vector<std::pair<char, std::int64_t>> ends;
    // Builds a callback that notes its name and frame when the ratio reaches 1, so ends lists the
    // steps in finishing order. The name is captured by value because the parameter is gone by the
    // time the callback runs.
    auto step = [&](char name) {
        return [&ends, name](float r) {
            if (r >= 1.f) ends.emplace_back(name, Time::FrameCount());
        };
    };
    std::vector<float> secondStep;
    // Queue and Delay only line steps up. The function given to Start goes ahead of them, so the
    // order is a, b, a wait of 0.1 s, then c.
    manager.Queue(0.1f, step('b'))
        .Delay(0.1f)
        .Queue(0.1f,
               [&](float r) {
                   secondStep.push_back(r);
                   if (r >= 1.f) ends.emplace_back('c', Time::FrameCount());
               })
        .Start(step('a'), 0.1f);
    // 30 frames of 0.02 s make 0.6 s, enough for four parts of 0.1 s and the frames lost between
    // them.
    Runtime().StepFrames(30, 0.02f);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[0].first, 'a');
    EXPECT_EQ(ends[1].first, 'b');
    EXPECT_EQ(ends[2].first, 'c');
    // 0.1 s is about five frames here, so the wait and c's own run put roughly ten frames between
    // the two ends.
    EXPECT_GT(ends[2].second, ends[1].second + 5) << "the delay step took its time";
    EXPECT_EQ(secondStep.front(), 0.f);
    EXPECT_EQ(secondStep.back(), 1.f);
}

TEST_F(UtilAnimators, StopKeepsTheQueueForALaterStart) {
    Util::FuncAnimatorManager manager(host);
    std::vector<char> ran;
    manager.Queue(0.1f, [&](float r) {
        if (r >= 1.f) ran.push_back('q');
    });
    manager.Start(
        [&](float r) {
            if (r >= 1.f) ran.push_back('s');
        },
        1.f);
    Step(3);
    // Three frames in, the callback has not yet reached 1. The 100 frames that follow show that
    // neither it nor the queued step goes on after a stop.
    manager.Stop();
    Step(100);
    EXPECT_TRUE(ran.empty());
    // Without a function, Start takes up what is queued. The stopped step is dropped, not resumed,
    // so s never appears.
    manager.Start();
    Step(20);
    EXPECT_EQ(ran, (std::vector<char>{'q'}));
    // The run above used up the queue, so this start has nothing to play and leaves the manager
    // idle.
    manager.Start();
    EXPECT_FALSE(manager.IsRunning()) << "nothing queued";
}

TEST_F(UtilAnimators, ManagerSnapshotsTheObjectAndStopsWithItsLife) {
    GameObject& object = GameObject::Create("moved");
    object.GetTransform().SetLocalPosition({1.f, 2.f, 3.f});
    object.GetTransform().SetLocalScale({2.f, 2.f, 2.f});
    int calls = 0;
    {
        Util::FuncAnimatorManager manager(host, object);
        EXPECT_EQ(manager.Info.position, (Vector3{1.f, 2.f, 3.f}));
        EXPECT_EQ(manager.Info.lossyScale, (Vector3{2.f, 2.f, 2.f}));
        manager.Start([&](float) { ++calls; }, 1.f);
    }
    // Leaving the block destroyed the manager with its 1 s step unfinished. The count is read
    // after that because Start may already have called back.
    const int atEnd = calls;
    Step(5);
    EXPECT_EQ(calls, atEnd);
}

TEST_F(UtilAnimators, ValueMovesAlongTheEasingAndIgnoresSmallChanges) {
    LogCapture capture;
    Util::ValueAnimator value(host, 1.f);
    std::vector<float> seen;
    auto record = [&](float v) { seen.push_back(v); };

    // A change of 0.04 is too small to animate: no callback, no log line, and AnimValue stays at
    // 1. EndValue still takes the new target, so the two can differ while nothing is moving.
    value.MoveValue(1.04f, 0.2f, record);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(value.AnimValue(), 1.f);
    EXPECT_EQ(value.EndValue(), 1.04f);
    EXPECT_TRUE(capture.Lines().empty());

    value.MoveValue(3.f, 0.2f, record, Util::Easing::quadOut);
    // The move starts from AnimValue, 1, and not from the skipped target 1.04.
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "movevalue : 1 => 3"));
    EXPECT_EQ(seen.front(), 1.f);
    Runtime().StepFrames(5, 0.02f);
    // A new move starts from where the value is, not from the old target.
    const float midway = value.AnimValue();
    EXPECT_GT(midway, 1.f);
    EXPECT_LT(midway, 3.f);
    value.MoveValue(0.f, 0.2f, record);
    // The first callback comes inside MoveValue and repeats the midway value, so replacing a
    // running move causes no jump.
    EXPECT_EQ(seen.back(), midway);
    Runtime().StepFrames(20, 0.02f);
    EXPECT_EQ(value.AnimValue(), 0.f);
    EXPECT_EQ(seen.back(), 0.f);
}

TEST_F(UtilAnimators, MoveAnimatorReachesTheTargetAndSkipsARepeat) {
    GameObject& object = GameObject::Create("moved");
    object.GetTransform().SetPosition({4.f, 0.f, 0.f});
    Util::MoveAnimator mover(object, host);
    // The origin is a real first target.
    mover.MovePos({0.f, 0.f, 0.f}, 0.1f, [](float r) { return r * 2.f; });
    Runtime().StepFrames(2, 0.02f);
    EXPECT_LT(object.GetTransform().Position().x, 4.f);
    Runtime().StepFrames(10, 0.02f);
    // The easing returns 2 at the end. Carried straight through, x would go from 4 to 4 + 2 * (0 -
    // 4) = -4, so landing on 0 shows that the overshoot is not kept.
    EXPECT_EQ(object.GetTransform().Position(), (Vector3{0.f, 0.f, 0.f}));

    object.GetTransform().SetPosition({9.f, 0.f, 0.f});
    // The repeat is judged against the mover's last target, not against where the object now is,
    // so an object displaced by other code is not brought back.
    mover.MovePos({0.f, 0.f, 0.f}, 0.1f);
    Runtime().StepFrames(10, 0.02f);
    EXPECT_EQ(object.GetTransform().Position().x, 9.f) << "same target: nothing happens";

    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition({0.f, 10.f, 0.f});
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    // The local target is relative to the parent at y 10, so the world position ends at (1, 10,
    // 0).
    mover.MoveLocalPos({1.f, 0.f, 0.f}, 0.1f);
    Runtime().StepFrames(10, 0.02f);
    EXPECT_EQ(object.GetTransform().LocalPosition(), (Vector3{1.f, 0.f, 0.f}));
    EXPECT_EQ(object.GetTransform().Position(), (Vector3{1.f, 10.f, 0.f}));
}
