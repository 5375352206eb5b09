// The frame-counting state machine: changes, sub-states, first and once checks, its debug line.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "support/RuntimeFixture.h"
#include "toolkit/util/UtilStateMachine.h"

using Engine::LogCapture;

namespace {

// Walks a state machine through updates, state changes and sub-states, and looks at its counters,
// hooks and log lines. Update feeds the frame count and times; moving to another state or
// sub-state starts the count and the once-only checks afresh. Both hooks write to one list, so
// their order and arguments can be compared together. The machine reads unscaled time from the
// engine, hence the runtime fixture.
enum class Phase { Idle, Run, Goal };

std::string ToString(Phase phase) {
    switch (phase) {
        case Phase::Idle:
            return "Idle";
        case Phase::Run:
            return "Run";
        case Phase::Goal:
            return "Goal";
    }
    // Reached by a value outside the enumerators. The switch has no default, so compilers can warn
    // when a phase is added.
    return "?";
}

}  // namespace

class UtilStateMachine : public RuntimeFixture {
  protected:
    Util::StateMachine<Phase> machine{Phase::Idle};
    std::vector<std::string> hooks;

    void SetUp() override {
        machine.BeforeChangeStateFunc = [this](Phase prev, Phase current) {
            hooks.push_back("before " + ToString(prev) + ">" + ToString(current));
        };
        machine.AfterChangeStateFunc = [this](Phase prev, Phase current) {
            hooks.push_back("after " + ToString(prev) + ">" + ToString(current));
        };
    }
};

TEST_F(UtilStateMachine, ChangingToTheCurrentStateDoesNothing) {
    machine.Update(0.5f);
    machine.Update(0.5f);
    // Asking uses the key up, so the same question after the change shows whether the marks were
    // cleared.
    ASSERT_TRUE(machine.IsOnce(1));
    machine.ChangeState(Phase::Idle);
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(machine.FrameCounter, 2);
    EXPECT_FLOAT_EQ(machine.ElapsedTime, 1.f);
    EXPECT_FALSE(machine.IsOnce(1));
}

TEST_F(UtilStateMachine, ChangeRunsHooksWithOldThenNewStatesAndStartsAfresh) {
    machine.Update(0.25f);
    machine.NextSubState();
    ASSERT_EQ(machine.SubStateCount(), 1);
    machine.ChangeState(Phase::Run);
    machine.ChangeState(Phase::Goal);
    // The before hook runs while the old pair is still in place, so it never sees the state being
    // entered: the first change reports Idle>Idle and the second Idle>Run. The after hook gets the
    // state left and the one entered.
    EXPECT_EQ(hooks, (std::vector<std::string>{"before Idle>Idle", "after Idle>Run", "before Idle>Run",
                                               "after Run>Goal"}));
    EXPECT_EQ(machine.PrevState, Phase::Run);
    EXPECT_TRUE(machine.IsCurrentState(Phase::Goal));
    EXPECT_EQ(machine.FrameCounter, 0);
    EXPECT_EQ(machine.ElapsedTime, 0.f);
    // The sub-state had been moved on above; a change of state brings it back to the preparing
    // one.
    EXPECT_TRUE(machine.IsPrepare());
}

TEST_F(UtilStateMachine, FirstAndOnceChecksHoldPerSubState) {
    EXPECT_TRUE(machine.IsFirst());
    // IsFirst uses itself up, so call it once per sub-state and keep the answer if it is needed
    // twice.
    EXPECT_FALSE(machine.IsFirst());
    EXPECT_TRUE(machine.IsOnce(7));
    EXPECT_FALSE(machine.IsOnce(7));
    EXPECT_TRUE(machine.IsOnce(8));
    machine.Update(0.1f);
    // IsFirst was used up earlier and an update has passed, yet FirstFrame is still true, so the
    // two don't share a mark.
    EXPECT_TRUE(machine.FirstFrame());
    const float rand = machine.Rand();
    EXPECT_GE(rand, 0.f);
    EXPECT_LE(rand, 1.f);
    // The number is drawn once and kept, so repeated calls agree.
    EXPECT_EQ(machine.Rand(), rand);

    // Moves on to the next sub-state, which clears the frame count and the used keys: 7 can be
    // asked again.
    machine.EndPrepare();
    EXPECT_FALSE(machine.IsPrepare());
    EXPECT_TRUE(machine.IsFirst());
    EXPECT_TRUE(machine.IsOnce(7));
    EXPECT_EQ(machine.FrameCounter, 0);
    // Goes back to sub-state 0 and clears the keys once more.
    machine.StartOver();
    EXPECT_EQ(machine.SubStateCount(), 0);
    EXPECT_TRUE(machine.IsOnce(7));
}

TEST_F(UtilStateMachine, UnscaledTimeIsNeverReset) {
    Runtime().Step(0.1f);
    // The machine is given 0 as its frame time, so unscaled time has to come from the engine's
    // clock: 0.1 + 0.2 = 0.3, carried across the change of state.
    machine.Update(0.f);
    machine.ChangeState(Phase::Run);
    Runtime().Step(0.2f);
    machine.Update(0.f);
    EXPECT_NEAR(machine.UnscaledElapsedTime, 0.3f, 1e-6f);
    EXPECT_EQ(machine.ElapsedTime, 0.f);
}

TEST_F(UtilStateMachine, DebugLinesNameTheStateAndSubStateCount) {
    LogCapture capture;
    machine.isDebug = true;
    machine.DebugObjectName = "Runner";
    machine.ChangeState(Phase::Run);
    machine.NextSubState();
    machine.ChangeState(Phase::Run);
    std::vector<std::string> lines;
    for (const auto& line : capture.Lines()) lines.push_back(line.text);
    // Three calls leave two lines, both with count 0, so the log is no record of each call.
    EXPECT_EQ(lines, (std::vector<std::string>{"Runner \nPhase : Run - resetcount : 0",
                                               "Runner \nPhase : Run - resetcount : 0"}));

    Util::StateMachine<int> numbered(3);
    numbered.isDebug = true;
    numbered.StateDebugLog();
    // Without an object name the line starts at the type, and a state that is a plain number is
    // printed as such.
    EXPECT_EQ(capture.Lines().back().text, "int : 3 - resetcount : 0");
}
