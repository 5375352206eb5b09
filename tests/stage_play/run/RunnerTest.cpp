// The runner on a test stage: steering by touch 0, ground following, the goal line and the run to the tower.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "stage_construction/stages/Goal.h"

// Touches are sent through the input service, while the phase is set by Begin, so no title has to
// be pressed.
class Runner_ : public RunFixture {};

TEST_F(Runner_, TheFingerPositionSetsTheModelOffsetAndLiftingItLeavesTheOffset) {
    Load(Stage(""));
    Begin();
    // The offset is linear across a width of 1080 with zero at 540: 810 gives (810 - 540) / 540 *
    // 1.6 = 0.8. Positions outside the screen are held at the ends, so 2000 gives 1.6, as 1080
    // does.
    const struct {
        float x;
        float offset;
    } cases[] = {{810.f, 0.8f},  {0.f, -1.6f}, {1080.f, 1.6f}, {-200.f, -1.6f},
                 {2000.f, 1.6f}, {540.f, 0.f}, {270.f, -0.8f}};
    // Starts at 300, which is none of the cases. The offset follows where the finger is and not
    // how far it has moved: 540 must give 0 although it lies 240 to the right of here.
    Touch(Engine::InputEventSink::TouchAction::Down, 300.f);
    Step();
    for (const auto& c : cases) {
        Touch(Engine::InputEventSink::TouchAction::Move, c.x);
        Step();
        EXPECT_NEAR(Runner().ModelRoot().LocalPosition().x, c.offset, 1e-5f) << c.x;
    }
    Touch(Engine::InputEventSink::TouchAction::Up, 270.f);
    Step(3);
    EXPECT_NEAR(Runner().ModelRoot().LocalPosition().x, -0.8f, 1e-5f);
}

TEST_F(Runner_, RunsAlongTheRoadAtItsSpeedAndHeight) {
    Load(Stage("", R"([{"kind": "straight", "length": 20}, {"kind": "curve", "angle": 30, "radius": 30},
                       {"kind": "curve", "angle": -30, "radius": 30}, {"kind": "straight", "length": 20}])"));
    const Engine::Vector3 start = Runner().GetTransform().Position();
    Step(10);
    EXPECT_EQ(Runner().GetTransform().Position(), start) << "the runner stands until the run begins";
    Begin();
    // The step in which the run begins is left out, so the distance below is that of one full
    // frame at SPEED.
    Step();
    const Engine::Vector3 before = Runner().GetTransform().Position();
    Step();
    EXPECT_NEAR(Runner().GetTransform().Position().z - before.z, SPEED * FRAME, 1e-4f);
    // At sixty steps a second this covers about 40 units: the 20 of straight road, some 15.7 of
    // the first curve (30 degrees at radius 30) and the start of the second. The height is thus
    // checked across the joins too.
    for (int i = 0; i < 240; ++i) {
        Step();
        const auto& foot = Runner().FootResult();
        ASSERT_TRUE(foot.hit) << "frame " << i;
        EXPECT_NEAR(Runner().GetTransform().Position().y - foot.hitPos.y, Runner().Height(), 0.02f);
    }
    EXPECT_GT(Runner().GetTransform().Position().x, 1.f) << "the curve turned the runner right";
}

TEST_F(Runner_, PastTheGoalLineTheModelSlidesBackAndTheRunnerStopsAtTheTowerPosition) {
    Load(Stage("", R"([{"kind": "straight", "length": 20}])"));
    const float towerZ = Driver().CurrentStageObject()->GetGoal()->TowerPos().Position().z;
    Begin();
    // Steers to (900 - 540) / 540 * 1.6, about 1.07, and lifts the finger a step later. The offset
    // is still above 0.9 when the goal line is passed, so the later zero comes from the slide
    // back.
    Touch(Engine::InputEventSink::TouchAction::Down, 900.f);
    Step();
    Touch(Engine::InputEventSink::TouchAction::Up, 900.f);
    StepUntil([&] { return CurrentPhase() == Phase::GOAL_READY; });
    EXPECT_EQ(LiveCamera(), CameraCount() - 1) << "the goal camera";
    EXPECT_GT(Runner().ModelRoot().LocalPosition().x, 0.9f);
    StepUntil([&] { return CurrentPhase() == Phase::GOAL_GAME_START; });
    const Engine::Vector3 at = Runner().GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 0.f);
    EXPECT_FLOAT_EQ(at.z, towerZ);
    EXPECT_FLOAT_EQ(Runner().ModelRoot().LocalPosition().x, 0.f);
    Step(30);
    EXPECT_EQ(Runner().GetTransform().Position(), at) << "the runner stands during the goal game";
}

TEST_F(Runner_, LeavingTheGoalLineOutsideThePlayPhaseStartsNothing) {
    Load(Stage("", R"([{"kind": "straight", "length": 20}])"));
    // Carried over the goal line while standing on the title.
    Runner().GetTransform().SetPosition(Driver().CurrentStageObject()->GetGoal()->GoalLine().Position());
    // The runner has to be on the line for a few steps before the move to the tower position, so
    // that the second move really counts as leaving it. Begin is never called, so the phase must
    // stay START.
    Step(3);
    Runner().GetTransform().SetPosition(Driver().CurrentStageObject()->GetGoal()->TowerPos().Position());
    Step(3);
    EXPECT_EQ(CurrentPhase(), Phase::START);
}
