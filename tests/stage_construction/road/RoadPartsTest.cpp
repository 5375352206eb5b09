// The runner's two questions to a road part: plain straights and curves, forks, merges and bonus parts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/math/Rotation.h"
#include "stage_construction/road/RoadPartBuilder.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_construction/road/RoadPartsBonus.h"
#include "stage_construction/road/RoadPartsFork.h"
#include "support/RuntimeFixture.h"
#include "support/VectorMatchers.h"

using namespace Assets::MainGame::InGame::Stages;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Rotation;
using Engine::Vector3;

namespace {
const Quaternion IDENTITY = Engine::QUATERNION_IDENTITY;
}  // namespace

// Each question passes a foot position and a branch number. GetPointCenterPos answers with the
// matching point on the part's centre line, and GetPointRotation with the heading there; on forks
// and merges the latter also settles the branch.
class RoadPartQueries : public RuntimeFixture {
  protected:
    Engine::Transform& root = GameObject::Create("piece").GetTransform();

    // Parts compute their circle centres when they start, on the first frame.
    template <class Part>
    Part& Started(Part& part) {
        // The start step works from the markers, so ends, centres and the placement of the piece
        // should be set before this call. One frame is enough.
        Step();
        return part;
    }
};

TEST_F(RoadPartQueries, StraightMapsStartEndAndSidePointsOntoItsSegment) {
    RoadParts& part = Started(RoadPartBuilder::Straight(root, "straight", 10.f));
    ExpectNear(part.GetPointCenterPos({0, 0, 0}, 0), {0, 0, 0});
    ExpectNear(part.GetPointCenterPos({0, 0, 10}, 0), {0, 0, 10});
    // On the perpendicular bisector, however far to the side: the midpoint.
    ExpectNear(part.GetPointCenterPos({3, 0, 5}, 0), {0, 0, 5});
    ExpectNear(part.GetPointCenterPos({-1.6f, 0, 5}, 0), {0, 0, 5});
    // Off-centre elsewhere: on the segment, at the ratio of the distances, not the projection.
    const Vector3 mapped = part.GetPointCenterPos({1.5f, 0, 3}, 0);
    // For the foot at (1.5, 0, 3) the distances to start and end are about 3.354 and 7.159. The
    // ratio 3.354 / 10.513 is 0.319, so the answer is z = 3.19, where a perpendicular projection
    // would give 3.
    const float a = std::hypot(1.5f, 3.f);
    const float b = std::hypot(1.5f, 7.f);
    ExpectNear(mapped, {0, 0, 10.f * a / (a + b)});
}

TEST_F(RoadPartQueries, PlacedPartAnswersInWorldSpace) {
    // The part now runs from (100, 2, -40) to (110, 2, -40). A foot at (105, 2, -38) is 2 off the
    // line and equally far from both ends, so it maps to the midpoint in world space.
    root.SetPositionAndRotation({100, 2, -40}, Rotation::Euler(0, 90, 0));
    RoadParts& part = Started(RoadPartBuilder::Straight(root, "straight", 10.f));
    // Facing right, so the part runs along +x.
    ExpectNear(part.GetPointCenterPos({105, 2, -38}, 0), {105, 2, -40});
    ExpectNear(part.GetPointRotation({105, 2, -38}, 0), Rotation::Euler(0, 90, 0));
}

// On a curve the distance ratio sets the share of the whole turn: the start is turned by 0
// degrees, the end by 90, and the position is found by turning the start about the circle's
// centre.
TEST_F(RoadPartQueries, CurveTurnsAroundItsCircumcentre) {
    RoadParts& part = Started(RoadPartBuilder::Curve(root, "curve", 90.f, 10.f));
    ExpectNear(part.Circumcenter(), {10, 0, 0});
    ExpectNear(part.End(0).Position(), {10, 0, 10});
    ExpectNear(part.GetPointRotation({0, 0, 0}, 0), IDENTITY);
    ExpectNear(part.GetPointCenterPos({0, 0, 0}, 0), {0, 0, 0});
    ExpectNear(part.GetPointRotation({10, 0, 10}, 0), Rotation::Euler(0, 90, 0));
    ExpectNear(part.GetPointCenterPos({10, 0, 10}, 0), {10, 0, 10});
    // Halfway round, and on the bisector outside or inside the arc: the arc's midpoint, half turned.
    const Vector3 middle = Vector3(10, 0, 0) + Rotation::Euler(0, 45, 0) * Vector3(-10, 0, 0);
    // The feet lie on the arc and 1.6 outside and inside it, all on the ray from the centre at 45
    // degrees. Points on that ray are equally far from both ends, so the ratio is 0.5 whatever the
    // radius.
    for (float radius : {10.f, 11.6f, 8.4f}) {
        const Vector3 foot = Vector3(10, 0, 0) + Rotation::Euler(0, 45, 0) * Vector3(-radius, 0, 0);
        ExpectNear(part.GetPointCenterPos(foot, 0), middle);
        ExpectNear(part.GetPointRotation(foot, 0), Rotation::Euler(0, 45, 0));
    }
    // Direction is ignored by plain parts.
    ExpectNear(part.GetPointCenterPos(middle, 1), middle);
}

// A negative angle puts the centre at -x, one radius from the start, and makes the rotation run
// negative as well.
TEST_F(RoadPartQueries, LeftCurveCentreLiesOnTheLeft) {
    RoadParts& part = Started(RoadPartBuilder::Curve(root, "curve", -60.f, 20.f));
    ExpectNear(part.Circumcenter(), {-20, 0, 0});
    ExpectNear(part.GetPointRotation(part.End(0).Position(), 0), Rotation::Euler(0, -60, 0));
}

TEST_F(RoadPartQueries, ForkDecidesOnceAndRemovesOnlyTheTakenSign) {
    RoadPartsFork& fork = RoadPartBuilder::Fork(root, "fork", 3.f, 12.f);
    GameObject& sign0 = GameObject::Create("sign0");
    GameObject& sign1 = GameObject::Create("sign1");
    // The first sign belongs to branch 0 and the second to branch 1. Both are given distinct names
    // so that they can be looked up later.
    fork.SetSigns(&sign0, &sign1);
    Started(fork);
    // An arc that leaves the origin along +z has its centre at (r, 0, 0). To pass through (3, 0,
    // 12) it needs (3 - r)^2 + 144 = r^2, so r = 153 / 6 = 25.5.
    const float radius = (3.f * 3.f + 12.f * 12.f) / 6.f;
    // -1 means undecided. It is the first GetPointRotation that makes the choice, which is why
    // that call comes before any GetPointCenterPos below.
    EXPECT_EQ(fork.Select(), -1);

    ExpectNear(fork.GetPointRotation({0, 0, 0}, 0), IDENTITY);
    EXPECT_EQ(fork.Select(), 0);
    ExpectNear(fork.GetPointCenterPos({0, 0, 0}, 0), {0, 0, 0});
    ExpectNear(fork.GetPointCenterPos({3, 0, 12}, 0), {3, 0, 12});
    // Any point of branch 0's arc maps near itself, and lies at its radius from the right-hand centre.
    const Vector3 onArc = fork.GetPointCenterPos({0.6f, 0, 6}, 0);
    EXPECT_NEAR(glm::length(onArc - Vector3(radius, 0, 0)), radius, 1e-3f);
    // The distance to the centre alone does not tell which part of the circle was hit; a positive
    // x confirms the right-hand side.
    EXPECT_GT(onArc.x, 0.f);

    // A later question for the other branch changes nothing.
    fork.GetPointRotation({0, 0, 1}, 1);
    EXPECT_EQ(fork.Select(), 0);
    // The further frame gives the removal of the sign time to take effect before the lookup.
    Step();
    EXPECT_EQ(GameObject::Find("sign0"), nullptr);
    EXPECT_NE(GameObject::Find("sign1"), nullptr);
}

TEST_F(RoadPartQueries, ForkTakesTheLeftArcWhenAskedForBranchOne) {
    RoadPartsFork& fork = Started(RoadPartBuilder::Fork(root, "fork", 3.f, 12.f));
    fork.GetPointRotation({0, 0, 0}, 1);
    EXPECT_EQ(fork.Select(), 1);
    // The 0 passed here does not switch branches: once branch 1 is chosen, positions are answered
    // on its arc whatever number is asked for.
    ExpectNear(fork.GetPointCenterPos({-3, 0, 12}, 0), {-3, 0, 12});
    EXPECT_LT(fork.GetPointCenterPos({-0.6f, 0, 6}, 0).x, 0.f);
}

TEST_F(RoadPartQueries, ForkRejectsBadBranchesAndQuestionsOutOfOrder) {
    RoadPartsFork& fork = Started(RoadPartBuilder::Fork(root, "fork", 3.f, 12.f));
    // A position needs a chosen branch, so asking for one first is an error in the order of calls,
    // not a default to branch 0.
    EXPECT_THROW(fork.GetPointCenterPos({0, 0, 1}, 0), std::logic_error);
    EXPECT_THROW(fork.GetPointRotation({0, 0, 1}, 2), std::out_of_range);
    EXPECT_THROW(fork.GetPointRotation({0, 0, 1}, -1), std::out_of_range);
    // The two refused numbers must not leave a choice behind, or the next valid question would be
    // ignored.
    EXPECT_EQ(fork.Select(), -1);
    // Each class accepts only road types of its own family, so a wrong type fails at construction
    // and not at the first question.
    EXPECT_THROW(RoadPartsFork{RoadParts::RoadType::CURVE}, std::invalid_argument);
    EXPECT_THROW(RoadPartsBonus{RoadParts::RoadType::STRAIGHT}, std::invalid_argument);
}

// A merge takes its branch from where the runner arrives and not from the number passed in: each
// case asks with 0, yet three of them expect 1.
TEST_F(RoadPartQueries, MergeSideTestFollowsTheCentreMarkersRightAxis) {
    // A merge whose centre marker faces forward: right of it is +x.
    struct Case {
        Vector3 arrival;
        std::int32_t branch;
    };
    // Only a strictly positive offset along the right axis gives branch 0. A tie goes to branch 1,
    // and the offset of 3 along z does not count.
    const Case cases[] = {{{0.5f, 0, 0}, 0}, {{-0.5f, 0, 0}, 1}, {{0, 0, 0}, 1}, {{0, 0, 3}, 1}};
    // The choice is final, so every case needs a merge of its own.
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create("merge", root);
        RoadPartsFork& merge = object.AddComponent<RoadPartsFork>(RoadParts::RoadType::MERGE);
        GameObject& end0 = GameObject::Create("End0", object.GetTransform());
        GameObject& end1 = GameObject::Create("End1", object.GetTransform());
        GameObject& center = GameObject::Create("Center", object.GetTransform());
        GameObject& right = GameObject::Create("RightCenter", object.GetTransform());
        GameObject& left = GameObject::Create("LeftCenter", object.GetTransform());
        end0.GetTransform().SetLocalPosition({-4, 0, 0});
        end1.GetTransform().SetLocalPosition({-2, 0, 10});
        // Both branch centres lie off the straight line between the ends of their arc. The line
        // from (-4, 0, 0) to (-2, 0, 10) passes x = -3 at half way, while the marker is at -3.5,
        // so the three points define a circle.
        left.GetTransform().SetLocalPosition({-3.5f, 0, 5});
        right.GetTransform().SetLocalPosition({-0.5f, 0, 5});
        merge.SetEnd({&end0, &end1});
        merge.SetCenter(&center);
        merge.SetBranchCenters(&right, &left);
        Started(merge).GetPointRotation(c.arrival, 0);
        EXPECT_EQ(merge.Select(), c.branch) << c.arrival.x;
    }
}

TEST_F(RoadPartQueries, BuiltMergeKeepsEachArrivalOnItsOwnArc) {
    RoadPartsFork& merge = Started(RoadPartBuilder::Merge(root, "merge", 3.f, 12.f));
    // The merge's origin is where the right branch arrives. End 0 is the left branch's arrival,
    // two spreads to the left, and end 1 is the shared exit, halfway between the two and 12 ahead.
    ExpectNear(merge.End(0).Position(), {-6, 0, 0});
    ExpectNear(merge.End(1).Position(), {-3, 0, 12});
    // From the right branch, arriving at the origin: branch 1, and the exit answers the exit.
    RoadPartsFork& fromRight = merge;
    // The right-hand arrival gives branch 1 here, so the built merge's centre marker has its right
    // axis pointing towards the left branch. Turning that marker round would swap the arcs.
    fromRight.GetPointRotation({0.2f, 0, 0.1f}, 0);
    EXPECT_EQ(fromRight.Select(), 1);
    ExpectNear(fromRight.GetPointCenterPos({0, 0, 0}, 0), {0, 0, 0});
    ExpectNear(fromRight.GetPointCenterPos({-3, 0, 12}, 0), {-3, 0, 12});
    EXPECT_GT(fromRight.GetPointCenterPos({-0.5f, 0, 6}, 0).x, -3.f);

    // A second merge is needed because the first has already settled on its branch.
    RoadPartsFork& fromLeft = Started(RoadPartBuilder::Merge(root, "merge2", 3.f, 12.f));
    fromLeft.GetPointRotation({-6.2f, 0, 0.1f}, 0);
    EXPECT_EQ(fromLeft.Select(), 0);
    ExpectNear(fromLeft.GetPointCenterPos({-6, 0, 0}, 0), {-6, 0, 0});
    // The left arc stays on its own side of the exit's x = -3 and the right arc on the other, so
    // the comparison with -3 tells which arc answered.
    EXPECT_LT(fromLeft.GetPointCenterPos({-5.5f, 0, 6}, 0).x, -3.f);
}

TEST_F(RoadPartQueries, BonusForkTakesTheOrdinaryBranchUntilOpened) {
    RoadPartsBonus& closed = Started(RoadPartBuilder::BonusFork(root, "closed", 6.f, 16.f));
    // The argument 0 does not open the bonus branch: while entry is ignored, which is the initial
    // state, the fork settles on branch 1.
    closed.GetPointRotation({0, 0, 0}, 0);
    EXPECT_EQ(closed.Select(), 1);
    // The ordinary branch is straight: a side point maps onto the segment by the distance ratio.
    ExpectNear(closed.GetPointCenterPos({1, 0, 8}, 0), {0, 0, 8});
    ExpectNear(closed.GetPointCenterPos({0, 0, 16}, 0), {0, 0, 16});

    RoadPartsBonus& open = RoadPartBuilder::BonusFork(root, "open", 6.f, 16.f);
    // Opening has to happen before the first question, since that question fixes the branch.
    open.SetIgnoreEnter(false);
    Started(open).GetPointRotation({0, 0, 0}, 0);
    EXPECT_EQ(open.Select(), 0);
    ExpectNear(open.GetPointCenterPos({6, 0, 16}, 0), {6, 0, 16});
    // The ordinary branch would answer x = 0 for this foot, so a value above 0.5 shows that the
    // bonus arc was used.
    EXPECT_GT(open.GetPointCenterPos({1, 0, 8}, 0).x, 0.5f);
    // Once decided, opening or closing changes nothing.
    open.SetIgnoreEnter(true);
    open.GetPointRotation({1, 0, 8}, 0);
    EXPECT_EQ(open.Select(), 0);
}

// Feet near x = 6 come from the bonus branch and feet near x = 0 from the ordinary one. Both leave
// at (0, 0, 16).
TEST_F(RoadPartQueries, BonusMergeSendsEachSideToItsBranch) {
    RoadPartsBonus& fromBonus = Started(RoadPartBuilder::BonusMerge(root, "merge", 6.f, 16.f));
    fromBonus.GetPointRotation({6, 0, 0.1f}, 0);
    EXPECT_EQ(fromBonus.Select(), 0);
    ExpectNear(fromBonus.GetPointCenterPos({6, 0, 0}, 0), {6, 0, 0});
    ExpectNear(fromBonus.GetPointCenterPos({0, 0, 16}, 0), {0, 0, 16});

    RoadPartsBonus& ordinary = Started(RoadPartBuilder::BonusMerge(root, "merge2", 6.f, 16.f));
    ordinary.GetPointRotation({0, 0, 0.1f}, 0);
    EXPECT_EQ(ordinary.Select(), 1);
    // The foot is equally far from (0, 0, 0) and (0, 0, 16), so the straight branch answers its
    // midpoint and drops the sideways 0.5.
    ExpectNear(ordinary.GetPointCenterPos({0.5f, 0, 8}, 0), {0, 0, 8});
}
