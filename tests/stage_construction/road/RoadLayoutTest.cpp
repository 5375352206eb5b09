// The layout rules: parts chained end to start within plain, fork and bonus pieces, the goal area and the
// stage.
#include <gtest/gtest.h>

#include "platform/math/Rotation.h"
#include "stage_construction/road/Road.h"
#include "stage_construction/road/RoadPartBuilder.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_construction/road/RoadPartsBonus.h"
#include "stage_construction/road/RoadPartsFork.h"
#include "stage_construction/road/RoadPieceBuilder.h"
#include "stage_construction/road/Road_Bonus.h"
#include "stage_construction/road/Road_Fork.h"
#include "stage_construction/stages/Goal.h"
#include "stage_construction/stages/StageObject.h"
#include "support/RuntimeFixture.h"
#include "support/VectorMatchers.h"

using namespace Assets::MainGame::InGame::Stages;
using Engine::GameObject;
using Engine::Rotation;
using Engine::Vector3;
using Shape = RoadPieceBuilder::PartShape;

namespace {

// The fields are kind, length, angle and radius; the curve leaves the length at 0. It turns right
// by 90 degrees on a radius of 10, so measured from its own start it ends at (10, 0, 10), facing
// +x.
const Shape STRAIGHT_10{Shape::Kind::STRAIGHT, 10.f};
const Shape RIGHT_90{Shape::Kind::CURVE, 0.f, 90.f, 10.f};

// Every way through a piece is continuous: each part starts where the one before it ended.
void ExpectContinuous(const RoadBase& piece) {
    // A forked piece has one route for each branch. Every route has to begin at the piece's own
    // position and finish at its single end, so branches that do not meet again at the merge fail
    // here. Rotations are compared as well as positions, because two parts can touch at a point
    // and still form a kink.
    for (const RoadRoute& route : piece.Routes()) {
        ExpectNear(route.Segments().front().path.Start(), piece.GetTransform().Position(), 1e-3f);
        for (std::size_t i = 1; i < route.Segments().size(); ++i) {
            ExpectNear(route.Segments()[i].path.Start(), route.Segments()[i - 1].path.End(), 1e-3f);
            ExpectNear(route.Segments()[i].path.StartRotation(), route.Segments()[i - 1].path.EndRotation(),
                       0.05f);
        }
        ExpectNear(route.Segments().back().path.End(), piece.GetEndPos(), 1e-3f);
    }
}

}  // namespace

// Holds the parent transform under which most of these tests build their pieces. It stays at the
// origin with no rotation, so world and local positions agree for a piece that has not been moved.
class RoadLayout : public RuntimeFixture {
  protected:
    // Member initialisers run after the base fixture's constructor and before the test body, so
    // the runtime has to accept new objects by then.
    Engine::Transform& stage = GameObject::Create("stage").GetTransform();
};

// Aligning has to work from the parts' order and ends alone. The piece itself is moved and turned,
// and two of its parts are disturbed, so a result that mixed up world and local space or kept an
// old offset would show.
TEST_F(RoadLayout, PlainRoadChainsItsPartsFromItsOrigin) {
    Road& road = RoadPieceBuilder::Plain(stage, "road", {STRAIGHT_10, RIGHT_90, STRAIGHT_10});
    road.GetTransform().SetPositionAndRotation({5, 0, 5}, Rotation::Euler(0, -90, 0));
    // Parts left anywhere are put back in order.
    road.GetRoadParts()[1]->GetTransform().SetLocalPosition({40, 3, 1});
    road.GetRoadParts()[0]->GetTransform().SetLocalRotation(Rotation::Euler(0, 30, 0));
    road.AlignRoadParts();

    // In the road's own space the first straight ends at (0, 0, 10). The curve adds (10, 0, 10)
    // and a quarter turn, so the third part starts at (10, 0, 20) facing +x and ends at (20, 0,
    // 20). These values do not depend on where the road was placed.
    ExpectNear(road.GetRoadParts()[0]->GetTransform().LocalPosition(), {0, 0, 0});
    ExpectNear(road.GetRoadParts()[1]->GetTransform().LocalPosition(), {0, 0, 10});
    ExpectNear(road.GetRoadParts()[2]->GetTransform().LocalPosition(), {10, 0, 20});
    ExpectNear(road.GetRoadParts()[2]->GetTransform().LocalRotation(), Rotation::Euler(0, 90, 0));
    // Facing -x, the road runs 20 along it, turning right onto +z for the last 10.
    ExpectNear(road.GetEndPos(), Vector3(5, 0, 5) + Vector3(-20, 0, 20));
    // The road's -90 degrees and the curve's +90 cancel out, which leaves the end facing +z.
    ExpectNear(road.GetEndRotation(), Engine::QUATERNION_IDENTITY);
    ExpectContinuous(road);
}

// The point list's first entry marks where the road begins. Its offset inside the road is
// subtracted from the parts, so that the marker's place on the first part comes to lie at the
// road's origin.
TEST_F(RoadLayout, PlainRoadShiftsItsPartsBackByTheStartMarker) {
    Road& road = RoadPieceBuilder::Plain(stage, "road", {STRAIGHT_10, STRAIGHT_10});
    GameObject& start = GameObject::Create("offsetStart", road.GetTransform());
    start.GetTransform().SetLocalPosition({0, 0, 2});
    road.SetPointList({&start, &road.GetRoadParts()[1]->End(0).GetGameObject()});
    road.AlignRoadParts();
    // With the marker at z = 2 the parts move from 0 and 10 to -2 and 8; the spacing between them
    // stays 10.
    ExpectNear(road.GetRoadParts()[0]->GetTransform().LocalPosition(), {0, 0, -2});
    ExpectNear(road.GetRoadParts()[1]->GetTransform().LocalPosition(), {0, 0, 8});
}

TEST_F(RoadLayout, ForkRoadHangsItsBranchesOnTheForkEndsAndMergesAfterTheRightOne) {
    // The three numbers are the spread, the fork length and the merge length. Each branch
    // therefore starts 3 to its side and 12 ahead of the fork.
    Road_Fork& road = RoadPieceBuilder::Fork(stage, "fork", {3.f, 12.f, 14.f}, {STRAIGHT_10, STRAIGHT_10},
                                             {STRAIGHT_10, STRAIGHT_10});
    road.AlignRoadParts();
    ExpectNear(road.Fork()->GetTransform().Position(), {0, 0, 0});
    ExpectNear(road.RightParts()[0]->GetTransform().Position(), {3, 0, 12});
    ExpectNear(road.RightParts()[1]->GetTransform().Position(), {3, 0, 22});
    ExpectNear(road.LeftParts()[1]->GetTransform().Position(), {-3, 0, 22});
    // The right branch runs from z = 12 through two straights of 10, so it ends at (3, 0, 32) and
    // the merge's origin goes there. The left branch is not used to place the merge; it meets it
    // only because both branches are equally long.
    ExpectNear(road.Merge()->GetTransform().Position(), {3, 0, 32});
    // The left branch arrives at the merge's end 0, and the piece ends back on its centre line.
    ExpectNear(road.Merge()->End(0).Position(), road.LeftParts()[1]->End(0).Position());
    // 12 for the fork, 20 for the branch and 14 for the merge make 46.
    ExpectNear(road.GetEndPos(), {0, 0, 46});
    ExpectContinuous(road);
}

// With one branch list empty, aligning returns without moving the parts. The right part is put at
// an odd position first, since a partial alignment would pull it to the fork's end.
TEST_F(RoadLayout, ForkRoadWithAMissingBranchIsLeftAsItIs) {
    Road_Fork& road = RoadPieceBuilder::Fork(stage, "fork", {}, {STRAIGHT_10}, {STRAIGHT_10});
    road.RightParts()[0]->GetTransform().SetLocalPosition({7, 7, 7});
    road.SetParts(road.Fork(), {road.RightParts()[0].Get()}, {}, road.Merge());
    road.AlignRoadParts();
    ExpectNear(road.RightParts()[0]->GetTransform().LocalPosition(), {7, 7, 7});
}

TEST_F(RoadLayout, BonusRoadPutsTheForkAfterTheEntryAndMergesAfterTheOrdinaryBranch) {
    // The shape lists level, spread, fork length and merge length. The three part lists are the
    // entry, the right-hand bonus branch and the left-hand ordinary branch.
    Road_Bonus& road = RoadPieceBuilder::Bonus(stage, "bonus", {5, 6.f, 16.f, 16.f}, {STRAIGHT_10},
                                               {STRAIGHT_10, STRAIGHT_10}, {STRAIGHT_10, STRAIGHT_10});
    road.AlignRoadParts();
    ExpectNear(road.Fork()->GetTransform().Position(), {0, 0, 10});
    // The fork starts at z = 10 and is 16 long, so both branches begin at z = 26. Only the bonus
    // branch is shifted sideways, by the spread of 6; the ordinary one goes straight on.
    ExpectNear(road.RightParts()[0]->GetTransform().Position(), {6, 0, 26});
    ExpectNear(road.LeftParts()[0]->GetTransform().Position(), {0, 0, 26});
    // Here the merge follows the left branch, whereas in a plain fork it follows the right one.
    // The side branch arrives at the merge's end 1 instead of end 0, so code that handles both
    // kinds of piece must not assume the same end.
    ExpectNear(road.Merge()->GetTransform().Position(), {0, 0, 46});
    ExpectNear(road.Merge()->End(1).Position(), road.RightParts()[1]->End(0).Position());
    // 10 for the entry, 16 for the fork, 20 for the branch and 16 for the merge make 62.
    ExpectNear(road.GetEndPos(), {0, 0, 62});
    EXPECT_EQ(road.Level(), 5);
    ExpectContinuous(road);
}

// Covers the chain across pieces: each one takes its position and rotation from the end of the
// piece before it, and the goal from the end of the last.
TEST_F(RoadLayout, StageLaysPiecesEndToEndHalfAUnitDownAndTheGoalLast) {
    GameObject& root = GameObject::Create("stage root");
    root.GetTransform().SetPosition({0, 0, 3});
    StageObject& stageObject = root.AddComponent<StageObject>();
    Road& first = RoadPieceBuilder::Plain(root.GetTransform(), "road", {STRAIGHT_10, RIGHT_90});
    Road_Fork& second = RoadPieceBuilder::Fork(root.GetTransform(), "fork", {}, {STRAIGHT_10}, {STRAIGHT_10});
    Goal& goal = RoadPieceBuilder::GoalArea(root.GetTransform(), {});
    // A stray rotation on the first piece must be cleared, otherwise it would turn the whole
    // stage.
    first.GetTransform().SetLocalRotation(Rotation::Euler(0, 45, 0));
    stageObject.SetRoads({&first, &second});
    stageObject.SetGoal(&goal);
    stageObject.Construct();

    // Only the first piece is lowered explicitly. The next starts at its end, which is already
    // half a unit down, so the offset carries along without adding up.
    ExpectNear(first.GetTransform().LocalPosition(), {0, -0.5f, 0});
    ExpectNear(first.GetTransform().LocalRotation(), Engine::QUATERNION_IDENTITY);
    ExpectNear(second.GetTransform().Position(), first.GetEndPos());
    ExpectNear(second.GetTransform().Rotation(), Rotation::Euler(0, 90, 0));
    ExpectNear(goal.GetTransform().Position(), second.GetEndPos());
    ExpectNear(goal.GetTransform().Rotation(), second.GetEndRotation());
    // The goal's own markers follow it: the tower 12 along its road, facing right.
    ExpectNear(goal.TowerPos().Position(), goal.GetTransform().Position() + Vector3(12, 0, 0));
    ExpectNear(goal.GetEndPos(), goal.GetTransform().Position() + Vector3(60, 0, 0));
    ExpectContinuous(goal);
}

// The goal is placed at the end of the last road. With no road there is no such end, and the goal
// keeps its position.
TEST_F(RoadLayout, StageWithoutPiecesIsLeftAsItIs) {
    GameObject& root = GameObject::Create("stage root");
    StageObject& stageObject = root.AddComponent<StageObject>();
    Goal& goal = RoadPieceBuilder::GoalArea(root.GetTransform(), {});
    goal.GetTransform().SetLocalPosition({1, 2, 3});
    stageObject.SetGoal(&goal);
    stageObject.AlignRoads();
    ExpectNear(goal.GetTransform().LocalPosition(), {1, 2, 3});
}

// Check returns the problem with the name of the field, or nothing for a usable shape. The limits
// can depend on other fields: a fork length of 3 is refused with a spread of 3, while 12 is
// accepted.
TEST_F(RoadLayout, ShapesReportTheFieldAtFault) {
    struct Case {
        std::optional<RoadPieceBuilder::ShapeProblem> problem;
        const char* field;
    };
    const Case cases[] = {
        {Shape{Shape::Kind::STRAIGHT, 0.f}.Check(), "length"},
        {Shape{Shape::Kind::CURVE, 0.f, 180.f, 10.f}.Check(), "angle"},
        {Shape{Shape::Kind::CURVE, 0.f, 0.f, 10.f}.Check(), "angle"},
        {Shape{Shape::Kind::CURVE, 0.f, 30.f, -1.f}.Check(), "radius"},
        {RoadPieceBuilder::ForkShape{2.f, 14.f, 14.f}.Check(), "spread"},
        {RoadPieceBuilder::ForkShape{3.f, 3.f, 14.f}.Check(), "forkLength"},
        {RoadPieceBuilder::BonusShape{0, 6.f, 16.f, 16.f}.Check(), "level"},
        {RoadPieceBuilder::BonusShape{3, 4.f, 16.f, 16.f}.Check(), "spread"},
        {RoadPieceBuilder::BonusShape{3, 6.f, 16.f, 5.f}.Check(), "mergeLength"},
        {RoadPieceBuilder::GoalShape{60.f, 12.f, 12.f, 40.f}.Check(), "tower"},
        {RoadPieceBuilder::GoalShape{30.f, 4.f, 12.f, 40.f}.Check(), "length"},
    };
    for (const Case& c : cases) {
        // The assertion has to come before the optional is read, and it ends the test at the first
        // row without a problem.
        ASSERT_TRUE(c.problem.has_value()) << c.field;
        EXPECT_EQ(c.problem->field, c.field);
    }
    // Angles are signed, with left turns negative, so -179 is accepted while 0 and 180 are
    // refused. The extra parentheses stop the macro from splitting its argument at the commas
    // inside the braces.
    EXPECT_FALSE((Shape{Shape::Kind::CURVE, 0.f, -179.f, 5.f}.Check()));
    EXPECT_FALSE(RoadPieceBuilder::GoalShape{}.Check());
    // Check only reports, but the builder refuses the same kind of shape with an exception.
    EXPECT_THROW(RoadPieceBuilder::Plain(stage, "bad", {Shape{Shape::Kind::STRAIGHT, -1.f}}),
                 std::invalid_argument);
}
