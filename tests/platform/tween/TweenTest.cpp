// Single tweens: timing, easing, start values, loops, kills, links and dead targets.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/math/Rotation.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"
#include "support/Recorder.h"
#include "support/RuntimeFixture.h"
#include "support/VectorMatchers.h"

using namespace Engine;

// Starts single tweens, steps the runtime at sixty frames to the second and compares values with
// what the easing curve gives at that time. Tweens are set up by chained calls on a handle, and
// the engine then plays them frame by frame; a handle can outlive its tween, and IsActive tells
// whether it still plays. The easing curves are checked on their own first, without a runtime. The
// other tests share one object, its transform and a counter of completed callbacks.
class Tweens : public RuntimeFixture {
  protected:
    GameObject& object = GameObject::Create("object");
    Transform& transform = object.GetTransform();
    int completed = 0;
};

TEST(Easings, CurvesKeepTheirEndsAndShapes) {
    // Walks the enum by number, so it relies on Linear being first, InOutBounce last and no gaps
    // between them; a curve added after InOutBounce would not be checked. The ends need care for
    // some curves: 2^(10t - 10) gives about 0.001 at 0, which is outside the tolerance.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0.f), 0.f, 1e-5f) << e;
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1.f), 1.f, 1e-5f) << e;
    }
    // Points worked out by hand from the usual formulas: OutQuad at 0.5 is 1 - 0.5^2 = 0.75,
    // InExpo at 0.5 is 2^-5 = 0.03125, and OutSine at 1/3 is the sine of 30 degrees, 0.5.
    const struct {
        Ease ease;
        float t;
        float value;
    } cases[] = {
        {Ease::Linear, 0.5f, 0.5f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 1.f / 3.f, 0.5f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InOutCirc, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.value, 1e-5f) << int(c.ease);
    // Back and elastic curves leave the range 0 to 1 on purpose, so the eased value must not be
    // clamped.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.f);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f), 1.f);
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.f);
}

TEST_F(Tweens, LinearMoveIsHalfwayAtHalfTimeAndCompletesOnce) {
    transform.SetPosition({0, 0, 0});
    Tween move =
        Tween::Move(transform, {2, 4, 0}, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Step(30);
    ExpectNear(transform.Position(), {1, 2, 0});
    EXPECT_TRUE(move.IsActive());
    Step(30);
    ExpectNear(transform.Position(), {2, 4, 0});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());
    Step(30);
    EXPECT_EQ(completed, 1);
    // The engine has let go of the finished tween; it is not merely idle.
    EXPECT_EQ(Runtime().Service<TweenEngine>().PlayingCount(), 0);
}

// With no SetEase call, half the time gives 1 - (1 - 0.5)^2 = 0.75 of the way.
TEST_F(Tweens, DefaultEaseIsOutQuad) {
    Tween::LocalMoveX(transform, 1.f, 1.f);
    Step(30);
    EXPECT_NEAR(transform.LocalPosition().x, 0.75f, 1e-4f);
}

TEST_F(Tweens, StartValueIsReadWhenTheDelayEnds) {
    Tween::LocalMove(transform, {10, 0, 0}, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(15);
    ExpectNear(transform.LocalPosition(), {0, 0, 0});
    // Moved while the 30-frame delay still runs. After 30 more frames of tweening x is 4 + (10 -
    // 4) / 2 = 7; a start value read at creation would give 5.
    transform.SetLocalPosition({4, 0, 0});
    Step(15 + 30);
    ExpectNear(transform.LocalPosition(), {7, 0, 0});
}

TEST_F(Tweens, OneAxisMoveLeavesTheOtherAxesFree) {
    Tween::LocalMoveY(transform, 3.f, 1.f).SetEase(Ease::Linear);
    Step(30);
    // Changes x and z halfway and keeps y as the tween left it. A tween that wrote the whole
    // vector would put x and z back to 0.
    transform.SetLocalPosition({5, transform.LocalPosition().y, 7});
    Step(30);
    ExpectNear(transform.LocalPosition(), {5, 3, 7});
}

TEST_F(Tweens, ScaleRotateAndFloatReachTheirEnds) {
    float value = 2.f;
    Tween::Scale(transform, 0.5f, 0.2f);
    Tween::LocalRotate(transform, Vector3(0, 90, 0), 1.f).SetEase(Ease::Linear);
    // The tween reads and writes value through these two functions, so value has to live as long
    // as the tween plays.
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 0.f, 0.5f).SetEase(Ease::Linear);
    // Frame 15 is 0.25 s: value is halfway from 2 to 0, and the turn has done a quarter of its 90
    // degrees.
    Step(15);
    EXPECT_NEAR(value, 1.f, 1e-4f);
    EXPECT_NEAR(Rotation::Angle(transform.LocalRotation(), QUATERNION_IDENTITY), 22.5f, 0.1f);
    Step(45);
    ExpectNear(transform.LocalScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(transform.Forward(), VECTOR3_RIGHT);
    EXPECT_FLOAT_EQ(value, 0.f);
}

TEST_F(Tweens, LoopsRestartOrYoyo) {
    GameObject& other = GameObject::Create("other");
    Tween::LocalMoveX(transform, 1.f, 1.f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Restart)
        .OnComplete([&] { ++completed; });
    Tween::LocalMoveX(other.GetTransform(), 1.f, 1.f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // Frame 75 is 1.25 s, a quarter into the second loop: the restarting tween is at 0.25 again,
    // the yoyo one is coming back at 0.75. OnComplete waits for the last loop.
    Step(75);
    EXPECT_NEAR(transform.LocalPosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(other.GetTransform().LocalPosition().x, 0.75f, 1e-4f);
    Step(45);
    EXPECT_NEAR(transform.LocalPosition().x, 1.f, 1e-4f);
    EXPECT_NEAR(other.GetTransform().LocalPosition().x, 0.f, 1e-4f);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, EndlessLoopRunsUntilKilledWithComplete) {
    Tween spin = Tween::LocalMoveX(transform, 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] {
        ++completed;
    });
    // Ten seconds are twenty full loops, and none of them counts as completion. Only the kill with
    // complete ends the tween, at its end value.
    Step(600);
    EXPECT_TRUE(spin.IsActive());
    EXPECT_EQ(completed, 0);
    spin.Kill(true);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 1.f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(Tweens, KillLeavesTheValueAndKillWithCompleteJumpsToTheEnd) {
    Tween kept =
        Tween::LocalMoveX(transform, 1.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Step(30);
    kept.Kill();
    Step(60);
    EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(completed, 0);

    // Sets off from the 0.5 where the killed tween left x. Killing it a second time below must not
    // run the callback again.
    Tween finished = Tween::LocalMoveX(transform, 3.f, 1.f).OnComplete([&] { ++completed; });
    Step(10);
    finished.Kill(true);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 3.f);
    EXPECT_EQ(completed, 1);
    finished.Kill(true);
    Step(60);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, KillAllFindsEveryTweenOfATarget) {
    GameObject& other = GameObject::Create("other");
    float gain = 1.f;
    Tween::Move(transform, {5, 0, 0}, 1.f).OnComplete([&] { ++completed; });
    Tween::Scale(transform, 2.f, 1.f).OnComplete([&] { ++completed; });
    // A tween made from two functions has no object to be found by, so SetTarget gives it the
    // address that KillAll looks for.
    Tween::To([&] { return gain; }, [&](float v) { gain = v; }, 0.f, 1.f).SetTarget(&gain);
    Tween untouched = Tween::Move(other.GetTransform(), {1, 0, 0}, 1.f);
    // After one frame the sequence is still in its 0.1 s wait, so the move inside it has not
    // started; KillAll has to look into sequences to find it.
    Tween::Sequence().AppendInterval(0.1f).Append(Tween::LocalMoveZ(transform, 1.f, 1.f));
    Step(1);

    // Counts the move, the scale and the sequence's move. The z of 1 shows that the sequence's
    // move was finished after Move had set z to 0. Two callbacks ran, as the sequence has none.
    EXPECT_EQ(Tween::KillAll(&transform, true), 3);
    ExpectNear(transform.Position(), {5, 0, 1});
    ExpectNear(transform.LocalScale(), {2, 2, 2});
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Tween::KillAll(&gain), 1);
    EXPECT_EQ(Tween::KillAll(&transform), 0);
    EXPECT_TRUE(untouched.IsActive());
}

TEST_F(Tweens, LinkedTweenEndsWithItsObjectWithoutCallbacks) {
    std::vector<std::string> hooks;
    auto& owner = GameObject::Create("owner").AddComponent<Recorder>(&hooks);
    int updates = 0;
    float gain = 1.f;
    Tween shake = Tween::To([&] { return gain; },
                            [&](float v) {
                                gain = v;
                                ++updates;
                            },
                            0.f, 1.f)
                      .SetLink(owner.GetGameObject())
                      .OnComplete([&] { ++completed; });
    Step(10);
    const int before = updates;
    // The tween's functions know nothing of the owner, so the link alone ties the tween to it.
    // Ending this way is not completion: OnComplete stays silent.
    Destroy(&owner.GetGameObject());
    Step(60);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(shake.IsActive());
}

TEST_F(Tweens, TweensOfADestroyedTargetStopUntouched) {
    GameObject& child = GameObject::Create("child", transform);
    int writes = 0;
    Tween parentMove = Tween::Move(transform, {1, 0, 0}, 1.f).OnComplete([&] { ++completed; });
    Tween childMove = Tween::LocalMove(child.GetTransform(), {1, 0, 0}, 1.f).OnComplete([&] { ++completed; });
    Tween::To([] { return 0.f; }, [&](float) { ++writes; }, 1.f, 1.f).SetLink(child);
    Step(5);
    const int before = writes;
    // Marked for destruction (its child with it): no tween writes again, even in this frame.
    Destroy(&object);
    Step(1);
    EXPECT_EQ(writes, before);
    EXPECT_FALSE(parentMove.IsActive());
    EXPECT_FALSE(childMove.IsActive());

    GameObject& gone = GameObject::Create("gone");
    Tween::Scale(gone.GetTransform(), 3.f, 1.f).OnComplete([&] { ++completed; });
    // Gone before the tween had its first frame, so the tween must notice the missing target
    // before it reads a start value. None of the three callbacks in this test may run.
    DestroyImmediate(&gone);
    Step(60);
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, UnscaledTweensIgnoreTheTimeScale) {
    GameObject& other = GameObject::Create("other");
    Tween::LocalMoveX(transform, 1.f, 1.f).SetEase(Ease::Linear);
    Tween::LocalMoveX(other.GetTransform(), 1.f, 1.f).SetEase(Ease::Linear).SetUnscaledTime();
    // Scaled time stands still at 0, while the unscaled tween still gets its 0.5 s.
    Time::SetTimeScale(0.f);
    Step(30);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 0.f);
    EXPECT_NEAR(other.GetTransform().LocalPosition().x, 0.5f, 1e-4f);
}

TEST_F(Tweens, HandlesStaySafeAfterTheTweenEnds) {
    Tween ended = Tween::LocalMoveX(transform, 1.f, 0.1f);
    Step(10);
    EXPECT_FALSE(ended.IsActive());
    // Calls on an ended tween do nothing: the callback set here is not run by the Kill(true) after
    // it. A handle that never had a tween behaves the same.
    ended.SetEase(Ease::Linear).SetDelay(1.f).OnComplete([&] { ++completed; }).Kill(true);
    Tween empty;
    empty.SetLoops(3).Kill();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(completed, 0);
}

// The error comes from the call with the bad value, not from a later frame. A loop count of 0 is
// refused, while -1 means endless.
TEST_F(Tweens, BadSettingsThrow) {
    EXPECT_THROW(Tween::Move(transform, {1, 0, 0}, -1.f), std::invalid_argument);
    EXPECT_THROW(Tween::LocalMoveX(transform, 1.f, 1.f).SetDelay(-0.1f), std::invalid_argument);
    EXPECT_THROW(Tween::LocalMoveX(transform, 1.f, 1.f).SetLoops(0), std::invalid_argument);
    EXPECT_THROW(Tween::To(
                     nullptr, [](float) {}, 1.f, 1.f),
                 std::invalid_argument);
}

TEST_F(Tweens, FailingCallbackEndsOnlyItsTween) {
    // Has to exist before the frames run, or the logged error would go unseen.
    LogCapture capture;
    GameObject& other = GameObject::Create("other");
    Tween::LocalMoveX(transform, 1.f, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Tween::LocalMoveX(other.GetTransform(), 1.f, 0.5f).OnComplete([&] { ++completed; });
    // The exception must not leave Step. It is logged, and the other tween, due at 0.5 s, still
    // completes.
    Step(60);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, TweenStartedWithAWaitEndsBeforeTheWaitDoes) {
    // The tower's rise: tween for 0.5 s, wait 0.5 s, then rely on the end value.
    auto& host = object.AddComponent<Recorder>(&log);
    float seen = -1.f;
    host.onUpdate = [&] {
        // Lets the routine start once, on a frame in the middle of the run.
        if (Time::FrameCount() != 3) return;
        // The lambda captures nothing and takes pointers as parameters. A coroutine keeps its
        // parameters in its own frame, but captures would stay in the lambda object, which is gone
        // by the time the wait ends.
        host.StartRoutine([](Transform* root, float* out) -> Routine {
            Tween::LocalMoveY(*root, root->LocalPosition().y + 2.f, 0.5f);
            co_await WaitSeconds(0.5f);
            *out = root->LocalPosition().y;
        }(&transform, &seen));
    };
    Step(40);
    // Tween and wait are due at the same time, so tweens must be updated before the routine
    // resumes; otherwise it would read a value short of 2. A result of -1 would mean the routine
    // never got past its wait.
    EXPECT_FLOAT_EQ(seen, 2.f);
}
