// Sequences: appended and joined tweens, intervals, callbacks, loops, misuse and dead targets.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/math/Rotation.h"
#include "platform/tween/Tween.h"
#include "support/RuntimeFixture.h"

using namespace Engine;

// Builds sequences on two transforms, steps the runtime and checks where the transforms are and
// which callbacks have run. Sixty steps make one second, so frame counts stand for times: Step(30)
// is 0.5 s. A sequence is put together first and begins to play with the next step; from then on
// it takes no more items. The tests share the transforms a and b and the completed counter, which
// the OnComplete callbacks raise.
class Sequences : public RuntimeFixture {
  protected:
    Transform& a = GameObject::Create("a").GetTransform();
    Transform& b = GameObject::Create("b").GetTransform();
    int completed = 0;

    float AX() const { return a.LocalPosition().x; }
    float BX() const { return b.LocalPosition().x; }
};

// The second tween takes its start value when its turn comes. It sets off from 1, where the first
// one ended, not from the 0 that a had while the sequence was being built.
TEST_F(Sequences, AppendedTweensRunOneAfterAnotherFromWhereThePreviousEnded) {
    Sequence seq = Tween::Sequence();
    seq.Append(Tween::LocalMoveX(a, 1.f, 1.f).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveX(a, 0.f, 1.f).SetEase(Ease::Linear))
        .OnComplete([&] { ++completed; });
    Step(30);
    EXPECT_NEAR(AX(), 0.5f, 1e-4f);
    Step(60);
    // Frame 90 is 1.5 s: the second tween is halfway from 1 back to 0.
    EXPECT_NEAR(AX(), 0.5f, 1e-4f);
    EXPECT_EQ(completed, 0);
    Step(30);
    EXPECT_NEAR(AX(), 0.f, 1e-4f);
    EXPECT_EQ(completed, 1);
    Step(30);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, JoinRunsAlongsideTheTweenBefore) {
    // The soldiers' gathering: move and scale over 0.2 s, turn over 0.1 s, all from the start.
    Tween::Sequence()
        .Append(Tween::LocalMove(a, {0, 1, 0}, 0.2f).SetEase(Ease::Linear))
        .Join(Tween::Scale(a, 0.5f, 0.2f).SetEase(Ease::Linear))
        .Join(Tween::LocalRotate(a, Rotation::LookRotation({1, 0, 0}), 0.1f))
        .OnComplete([&] { ++completed; });
    // Frame 6 is 0.1 s. Move and scale are halfway (1 towards 0.5 gives 0.75) and the shorter turn
    // is done, but the sequence lasts as long as its longest joined item, so completed stays 0.
    Step(6);
    EXPECT_NEAR(a.LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(a.LocalScale().x, 0.75f, 1e-4f);
    EXPECT_NEAR(a.Forward().x, 1.f, 1e-4f);
    EXPECT_EQ(completed, 0);
    Step(6);
    EXPECT_NEAR(a.LocalPosition().y, 1.f, 1e-4f);
    EXPECT_EQ(completed, 1);
}

TEST_F(Sequences, IntervalsAndDelaysHoldTheNextTweenBack) {
    Tween::Sequence()
        .Append(Tween::LocalMoveX(a, 1.f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .Append(Tween::LocalMoveX(b, 1.f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f))
        .OnComplete([&] { ++completed; });
    // b starts at 1.25 s and ends at 1.75 s.
    Step(74);
    // Frame 74 is one short of b's start, since 0.5 + 0.5 + 0.25 s is frame 75. By frame 90 b has
    // had 0.25 of its 0.5 s.
    EXPECT_FLOAT_EQ(AX(), 1.f);
    EXPECT_FLOAT_EQ(BX(), 0.f);
    Step(16);
    EXPECT_NEAR(BX(), 0.5f, 1e-4f);
    Step(14);
    EXPECT_EQ(completed, 0);
    Step(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(BX(), 1.f);
}

// Each prepended item goes in front of what is already there, so the interval, added last, plays
// first: wait until 0.5 s, b until 1 s, a until 1.5 s, then the callback.
TEST_F(Sequences, PrependPutsItemsBeforeEverything) {
    std::vector<std::string> order;
    Tween::Sequence()
        .Append(Tween::LocalMoveX(a, 1.f, 0.5f).OnComplete([&] { order.push_back("a"); }))
        .Prepend(Tween::LocalMoveX(b, 1.f, 0.5f).OnComplete([&] { order.push_back("b"); }))
        .PrependInterval(0.5f)
        .AppendCallback([&] { order.push_back("end"); });
    Step(30);
    EXPECT_NEAR(BX(), 0.f, 1e-4f);
    Step(30);
    EXPECT_NEAR(BX(), 1.f, 1e-4f);
    EXPECT_NEAR(AX(), 0.f, 1e-4f);
    Step(30);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "end"}));
}

TEST_F(Sequences, LongFramesStillPlayEveryItemInOrder) {
    std::vector<std::string> order;
    Sequence seq = Tween::Sequence();
    for (int i = 1; i <= 4; ++i) {
        // The callbacks run after the loop is over, so i is captured by value; order outlives them
        // and can be a reference.
        seq.Append(
            Tween::LocalMoveX(a, float(i), 0.05f).OnComplete([&, i] { order.push_back(std::to_string(i)); }));
        seq.AppendCallback([&, i] { order.push_back("c" + std::to_string(i)); });
    }
    // One frame of 1/3 s covers all 0.2 s of items. Time left over from one item has to pass on to
    // the next within the same frame, with the callbacks still in order.
    Runtime().Step(1.f / 3.f);
    EXPECT_FLOAT_EQ(AX(), 4.f);
    EXPECT_EQ(order, (std::vector<std::string>{"1", "c1", "2", "c2", "3", "c3", "4", "c4"}));
}

TEST_F(Sequences, RestartLoopsRewindAndYoyoPlaysBack) {
    Tween::Sequence()
        .Append(Tween::LocalMoveX(a, 1.f, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveX(a, 3.f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnComplete([&] { ++completed; });
    Tween::Sequence()
        .Append(Tween::LocalMoveX(b, 2.f, 1.f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // Frame 69 is 1.15 s, so both are 0.15 s into their second loop. a is back at 0 and has gone
    // 0.15 / 0.5 of the way to 1, which is 0.3; b is on its way back at 2 * (1 - 0.15) = 1.7.
    Step(69);
    EXPECT_NEAR(AX(), 0.3f, 1e-3f);
    EXPECT_NEAR(BX(), 1.7f, 1e-3f);
    Step(51);
    EXPECT_NEAR(AX(), 3.f, 1e-4f);
    EXPECT_NEAR(BX(), 0.f, 1e-4f);
    EXPECT_EQ(completed, 1);
}

TEST_F(Sequences, NestedSequencePlaysAsOneItem) {
    Sequence inner = Tween::Sequence();
    inner.Append(Tween::LocalMoveX(a, 1.f, 0.5f)).Append(Tween::LocalMoveX(b, 1.f, 0.5f));
    Tween::Sequence().AppendInterval(0.5f).Append(inner).OnComplete([&] { ++completed; });
    // Frame 60 is 1 s: the outer wait took 0.5 s and the inner move of a the other 0.5 s, so b has
    // not yet arrived.
    Step(60);
    EXPECT_FLOAT_EQ(AX(), 1.f);
    EXPECT_LT(BX(), 1.f);
    Step(30);
    EXPECT_FLOAT_EQ(BX(), 1.f);
    EXPECT_EQ(completed, 1);
}

TEST_F(Sequences, KillStopsEveryItemAndCompleteFinishesThem) {
    Sequence stopped = Tween::Sequence();
    stopped.Append(Tween::LocalMoveX(a, 1.f, 1.f)).Append(Tween::LocalMoveX(a, 2.f, 1.f)).OnComplete([&] {
        ++completed;
    });
    Sequence finished = Tween::Sequence();
    std::vector<int> calls;
    finished.Append(Tween::LocalMoveX(b, 1.f, 1.f).OnComplete([&] { calls.push_back(1); }))
        .AppendCallback([&] { calls.push_back(2); })
        .Append(Tween::LocalMoveX(b, 5.f, 1.f))
        .OnComplete([&] { calls.push_back(3); });
    Step(10);
    const float stoppedAt = AX();
    stopped.Kill();
    // Completing jumps through the items still to come, in order: b lands on 5 although its second
    // tween never started, and the callbacks between the items run before the sequence's own.
    finished.Kill(true);
    Step(120);
    EXPECT_FLOAT_EQ(AX(), stoppedAt);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(BX(), 5.f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(Sequences, MisuseThrows) {
    Tween playing = Tween::LocalMoveX(a, 1.f, 1.f);
    Sequence seq = Tween::Sequence();
    Tween nested = Tween::LocalMoveX(b, 1.f, 1.f);
    // From here the sequence owns the tween. Its own handle can no longer kill or change it, and a
    // second sequence cannot take it.
    seq.Append(nested);
    EXPECT_THROW(nested.Kill(), std::logic_error);
    EXPECT_THROW(nested.SetDelay(1.f), std::logic_error);
    EXPECT_THROW(Tween::Sequence().Append(nested), std::logic_error);
    EXPECT_THROW(seq.Append(seq), std::invalid_argument);
    EXPECT_THROW(seq.Append(Tween()), std::invalid_argument);
    // An endless item would never let the items after it have their turn.
    EXPECT_THROW(seq.Append(Tween::LocalMoveZ(a, 1.f, 1.f).SetLoops(-1)), std::invalid_argument);
    // This frame starts both the free tween and the sequence, and that is what makes the next
    // three calls errors; before it, appending was still allowed.
    Step(1);
    EXPECT_THROW(Tween::Sequence().Append(playing), std::logic_error);
    EXPECT_THROW(seq.Append(Tween::LocalMoveY(a, 1.f, 1.f)), std::logic_error);
    EXPECT_THROW(seq.AppendInterval(1.f), std::logic_error);
    seq.Kill();
    // A killed sequence still refuses new items with an error instead of ignoring the call.
    EXPECT_THROW(seq.AppendInterval(1.f), std::logic_error);
}

TEST_F(Sequences, SequenceWithADeadTargetEndsWithoutCallbacks) {
    // A pop-up text: rise, wait, then hide and destroy; tied to the object's life.
    GameObject& text = GameObject::Create("text");
    int hidden = 0;
    Tween::Sequence()
        .Append(Tween::LocalMoveY(text.GetTransform(), 0.4f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++hidden; })
        .SetLink(text)
        .OnComplete([&] { ++completed; });
    Tween::Sequence()
        .Append(Tween::LocalMoveX(a, 1.f, 0.5f))
        .AppendCallback([&] { ++hidden; })
        .OnComplete([&] { ++completed; });
    Step(20);
    Destroy(&text);
    // The second sequence has no link; the loss of the transform its tween moves is enough to end
    // it.
    Destroy(&a.GetGameObject());
    Step(120);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(completed, 0);
}

// Even with nothing to play, the callback waits for a frame and does not run inside OnComplete, so
// the caller can finish its setup first.
TEST_F(Sequences, EmptySequenceCompletesOnItsFirstFrame) {
    Tween::Sequence().OnComplete([&] { ++completed; });
    EXPECT_EQ(completed, 0);
    Step(1);
    EXPECT_EQ(completed, 1);
}
