// Agents walking a built surface: arrival, detours, stopping, pending paths, hand moves and warps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Debug.h"
#include "platform/math/Rotation.h"
#include "platform/navigation/NavigationSystem.h"
#include "support/NavigationFixture.h"

using namespace Engine;

// Walks agents over a flat ground and checks their paths, positions and status frame by frame. The
// fixture creates the ground as a member and builds it before each test; the wall tests build a
// second surface and disable the first. SetDestination only files a request: the path is computed
// in a later step, so tests step once before reading its status or length.
class NavMeshAgentTest : public NavigationFixture {
  protected:
    // A failed assertion here makes GoogleTest skip the test body, so no test runs on a ground
    // without a mesh.
    void SetUp() override { ASSERT_TRUE(_ground.BuildNavMesh()); }

    // Steps until the agent has arrived (or the frames run out); whether it arrived.
    bool WalkUntilArrived(NavMeshAgent& agent, int maxFrames = 1200) {
        return Runtime().StepUntil(
            [&] {
                // The distance alone is not enough: an agent without any path reads 0 and counts
                // as arrived, while a failed path reads infinity and runs out the frames. The
                // stopping distance is added because the agent halts that far from its goal.
                return !agent.PathPending() && agent.RemainingDistance() <= agent.StoppingDistance() + 0.01f;
            },
            maxFrames, FRAME);
    }

    // Initialized during construction, so the surface exists by the time SetUp builds it.
    NavMeshSurface& _ground = MakeGround();
};

TEST_F(NavMeshAgentTest, WalksToItsDestinationAndTheRemainingDistanceFalls) {
    NavMeshAgent& agent = AddAgent({0.f, 0.f, -15.f});
    const Vector3 goal(3.f, 0.f, 15.f);
    ASSERT_TRUE(agent.SetDestination(goal));
    Step();
    EXPECT_FALSE(agent.PathPending());
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::Complete);
    float previous = agent.RemainingDistance();
    // The straight way is hypot(3, 30), about 30.15; the tolerance leaves room for what is walked
    // in the same frame that computes the path.
    EXPECT_NEAR(previous, Flat({0.f, 0.f, -15.f}, goal), 0.2f);
    float fastest = 0.f;
    for (int frame = 0; frame < 1200 && previous > 0.01f; ++frame) {
        Step();
        const float remaining = agent.RemainingDistance();
        // The small slack absorbs rounding; any real growth of the distance fails.
        EXPECT_LE(remaining, previous + 1e-4f);
        previous = remaining;
        fastest = std::max(fastest, glm::length(agent.Velocity()));
    }
    EXPECT_LE(previous, 0.01f);
    // Checks both ways: the agent reaches its set speed and does not exceed it by more than 0.05.
    EXPECT_NEAR(fastest, agent.Speed(), 0.05f);
    Step(10);
    EXPECT_LT(Flat(agent.GetTransform().Position(), goal), 0.01f);
    EXPECT_EQ(glm::length(agent.Velocity()), 0.f);
    // It faces the way it walked.
    const Vector3 forward = agent.GetTransform().Forward();
    // A dot product of 0.95 allows about 18 degrees between the facing and the line from start to
    // goal.
    EXPECT_GT(glm::dot(forward, glm::normalize(goal - Vector3(0.f, 0.f, -15.f))), 0.95f);
}

TEST_F(NavMeshAgentTest, StopsShortByItsStoppingDistance) {
    NavMeshAgent& agent = AddAgent({0.f, 0.f, -5.f});
    agent.SetStoppingDistance(2.f);
    agent.SetDestination({0.f, 0.f, 5.f});
    ASSERT_TRUE(WalkUntilArrived(agent));
    Step(30);
    // The goal at z 5 less the stopping distance of 2 leaves the agent at z 3.
    EXPECT_NEAR(agent.GetTransform().Position().z, 3.f, 0.05f);
}

TEST_F(NavMeshAgentTest, GoesAroundAWallTheLongWay) {
    NavMeshSurface& surface = MakeGround();
    // A wall across the ground from x -10 to 6: the only way through is at its right end.
    AddBlock(surface, {-2.f, 1.f, 0.f}, {16.f, 2.f, 1.f});
    ASSERT_TRUE(surface.BuildNavMesh());
    // The first ground was built without the wall and lies in the same place, so it must be off
    // before the agent is added or the agent could walk straight through.
    _ground.SetEnabled(false);
    NavMeshAgent& agent = AddAgent({-5.f, 0.f, -8.f});
    const Vector3 goal(-5.f, 0.f, 8.f);
    agent.SetDestination(goal);
    Step();
    // Around the end at x 6.5: two legs of about hypot(11.5, 8).
    const float around = 2.f * std::hypot(11.5f, 8.f);
    // Each leg is about 14.01, so the way around is about 28.02 and must read between 27.5 and 29;
    // straight through the wall it would be 16.
    EXPECT_GT(agent.RemainingDistance(), around - 0.5f);
    EXPECT_LT(agent.RemainingDistance(), around + 1.f);
    float rightmost = -10.f;
    for (int frame = 0; frame < 1800 && agent.RemainingDistance() > 0.01f; ++frame) {
        Step();
        const Vector3 at = agent.GetTransform().Position();
        rightmost = std::max(rightmost, at.x);
        // The wall is 1 thick around z 0, so within 0.5 of z 0 the agent has to be past its end at
        // x 6.
        EXPECT_FALSE(at.x < 6.f && std::abs(at.z) < 0.5f) << "walked through the wall at x " << at.x;
    }
    EXPECT_GT(rightmost, 6.f);
    EXPECT_LT(Flat(agent.GetTransform().Position(), goal), 0.05f);
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathAndWalksOnWhenResumed) {
    NavMeshAgent& agent = AddAgent({0.f, 0.f, -10.f});
    agent.SetDestination({0.f, 0.f, 10.f});
    Step(60);
    agent.SetStopped(true);
    // One frame lets the stop take effect before the resting position is sampled; from then on the
    // position must match exactly.
    Step();
    const Vector3 held = agent.GetTransform().Position();
    const float remaining = agent.RemainingDistance();
    Step(60);
    EXPECT_EQ(agent.GetTransform().Position(), held);
    EXPECT_EQ(glm::length(agent.Velocity()), 0.f);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), remaining);
    agent.SetStopped(false);
    Step(10);
    EXPECT_GT(agent.GetTransform().Position().z, held.z);
    EXPECT_TRUE(WalkUntilArrived(agent));
}

TEST_F(NavMeshAgentTest, RemainingDistanceReadsInfinityUntilThePathExists) {
    NavMeshAgent& agent = AddAgent({0.f, 0.f, 0.f});
    EXPECT_FALSE(agent.PathPending());
    // No path reads 0, unlike a pending one, which reads infinity, so a caller can't mistake a
    // fresh request for an arrival.
    EXPECT_EQ(agent.RemainingDistance(), 0.f);
    agent.SetDestination({0.f, 0.f, 0.5f});
    EXPECT_TRUE(agent.PathPending());
    EXPECT_EQ(agent.RemainingDistance(), std::numeric_limits<float>::infinity());
    Step();
    EXPECT_FALSE(agent.PathPending());
    EXPECT_LT(agent.RemainingDistance(), 0.5f);
    // A new destination is pending again, even a farther one for an agent nearly there.
    agent.SetDestination({0.f, 0.f, 12.f});
    EXPECT_EQ(agent.RemainingDistance(), std::numeric_limits<float>::infinity());
}

TEST_F(NavMeshAgentTest, PathsBeyondTheFrameBudgetStayPendingUntilComputed) {
    // Eight requests more than one frame computes, so exactly eight must be left over after the
    // first step.
    const int count = NavigationSystem::MAX_PATHS_PER_FRAME + 8;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        // Starts are 0.45 apart from x -9. Index 41 stands at 9.45, just inside the 9.5 that a 0.5
        // radius leaves of the ground, so a much larger budget needs a closer spacing.
        agents.push_back(&AddAgent({-9.f + 0.45f * static_cast<float>(i), 0.f, -15.f}));
        agents.back()->SetDestination({agents.back()->GetTransform().Position().x, 0.f, 15.f});
    }
    Step();
    int pending = 0;
    for (NavMeshAgent* agent : agents) {
        if (agent->PathPending()) {
            ++pending;
            EXPECT_EQ(agent->RemainingDistance(), std::numeric_limits<float>::infinity());
        } else {
            // The whole way is 30 long, so an agent with a path has lost less than 1 of it in this
            // first frame.
            EXPECT_GT(agent->RemainingDistance(), 29.f);
        }
    }
    EXPECT_EQ(pending, 8);
    Step();
    for (NavMeshAgent* agent : agents) EXPECT_FALSE(agent->PathPending());
}

TEST_F(NavMeshAgentTest, ADestinationOffTheMeshFailsWithoutReadingNear) {
    LogCapture capture;
    NavMeshAgent& agent = AddAgent({0.f, 0.f, 0.f});
    // The request is accepted even though the point is far off the ground; the failure shows only
    // once the path is computed in the next step.
    ASSERT_TRUE(agent.SetDestination({0.f, 0.f, 100.f}));
    Step();
    EXPECT_FALSE(agent.PathPending());
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::Invalid);
    EXPECT_EQ(agent.RemainingDistance(), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "destination"));
}

TEST_F(NavMeshAgentTest, AnUnreachableDestinationGivesAPartialPathToTheNearestReachablePoint) {
    NavMeshSurface& surface = MakeGround();
    // A wall right across: the far half cannot be reached.
    AddBlock(surface, {0.f, 1.f, 0.f}, {20.f, 2.f, 1.f});
    ASSERT_TRUE(surface.BuildNavMesh());
    _ground.SetEnabled(false);
    NavMeshAgent& agent = AddAgent({0.f, 0.f, -8.f});
    agent.SetDestination({0.f, 0.f, 8.f});
    ASSERT_TRUE(WalkUntilArrived(agent));
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::Partial);
    // The wall's near face is at z -0.5 and the agent's center stays a radius of 0.5 before it,
    // which gives -1. Arrival is measured to the end of the partial path, not to the goal.
    EXPECT_NEAR(agent.GetTransform().Position().z, -1.f, 0.3f);
}

TEST_F(NavMeshAgentTest, RequestsFromAnAgentThatCannotWalkAreRefused) {
    LogCapture capture;
    NavMeshAgent& disabled = AddAgent({0.f, 0.f, 0.f});
    disabled.SetEnabled(false);
    EXPECT_FALSE(disabled.SetDestination({0.f, 0.f, 5.f}));
    // At x 50 there is no ground to stand on, so this enabled agent is refused as well.
    NavMeshAgent& stranded = AddAgent({50.f, 0.f, 0.f});
    EXPECT_FALSE(stranded.SetDestination({0.f, 0.f, 5.f}));
    EXPECT_FALSE(stranded.IsOnNavMesh());
    // One error for each of the two refused requests; the capture has to exist before the first of
    // them.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_THROW(disabled.SetSpeed(-1.f), std::invalid_argument);
}

TEST_F(NavMeshAgentTest, AnAgentMovedByHandWalksOnFromWhereItWasPut) {
    NavMeshAgent& agent = AddAgent({0.f, 0.f, -15.f});
    const Vector3 goal(0.f, 0.f, 15.f);
    agent.SetDestination(goal);
    Step(30);
    // Put below the ground on purpose: the next step must bring the height back to the surface
    // while keeping the new x and z.
    agent.GetTransform().SetPosition({5.f, -0.4f, 10.f});
    Step();
    const Vector3 now = agent.GetTransform().Position();
    EXPECT_NEAR(now.x, 5.f, 0.2f);
    EXPECT_NEAR(now.y, 0.f, 0.1f);
    // The path now starts from the new place: about hypot(5, 5) = 7.07 is left, not the rest of
    // the old walk.
    EXPECT_NEAR(agent.RemainingDistance(), Flat(now, goal), 0.2f);
    EXPECT_TRUE(WalkUntilArrived(agent, 300));
}

TEST_F(NavMeshAgentTest, WarpPlacesAtOnceAndDropsThePath) {
    NavMeshAgent& agent = AddAgent({0.f, 0.f, 0.f});
    agent.SetDestination({0.f, 0.f, 10.f});
    Step(10);
    ASSERT_TRUE(agent.Warp({-6.f, 0.3f, 4.f}));
    // Read without a step in between, since a warp moves the agent at once and also settles the
    // 0.3 of height onto the surface.
    EXPECT_NEAR(Flat(agent.GetTransform().Position(), {-6.f, 0.f, 4.f}), 0.f, 1e-3f);
    EXPECT_NEAR(agent.GetTransform().Position().y, 0.f, 0.1f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.f);
    // Had the old destination survived the warp, the agent would walk away during these frames.
    Step(10);
    EXPECT_NEAR(Flat(agent.GetTransform().Position(), {-6.f, 0.f, 4.f}), 0.f, 1e-3f);
}

TEST_F(NavMeshAgentTest, AgentsHeadingForTheSameSpotDoNotEndOnTopOfEachOther) {
    NavMeshAgent& first = AddAgent({-1.f, 0.f, -10.f}, "First");
    NavMeshAgent& second = AddAgent({1.f, 0.f, -10.f}, "Second");
    first.SetDestination({0.f, 0.f, 5.f});
    second.SetDestination({0.f, 0.f, 5.f});
    Step(600);
    const float apart = Flat(first.GetTransform().Position(), second.GetTransform().Position());
    // Half the sum of the radii is one radius for equal agents, so some overlap is tolerated but
    // not a shared spot.
    EXPECT_GT(apart, 0.5f * (first.Radius() + second.Radius()));
    EXPECT_LT(Flat(first.GetTransform().Position(), {0.f, 0.f, 5.f}), 1.5f);
    EXPECT_LT(Flat(second.GetTransform().Position(), {0.f, 0.f, 5.f}), 1.5f);
}

TEST_F(NavMeshAgentTest, AgentsLeaveADisabledSurfaceAndReturnWhenItComesBack) {
    NavMeshAgent& agent = AddAgent({0.f, 0.f, -10.f});
    agent.SetDestination({0.f, 0.f, 10.f});
    Step(30);
    _ground.SetEnabled(false);
    // The agent is checked after a step, and the held position is taken only then.
    Step();
    EXPECT_FALSE(agent.IsOnNavMesh());
    const Vector3 held = agent.GetTransform().Position();
    Step(30);
    EXPECT_EQ(agent.GetTransform().Position(), held);
    _ground.SetEnabled(true);
    EXPECT_TRUE(WalkUntilArrived(agent));
}

TEST_F(NavMeshAgentTest, DisablingTheAgentDropsItsPath) {
    NavMeshAgent& agent = AddAgent({0.f, 0.f, -10.f});
    agent.SetDestination({0.f, 0.f, 10.f});
    Step(30);
    agent.SetEnabled(false);
    const Vector3 held = agent.GetTransform().Position();
    Step(30);
    EXPECT_EQ(agent.GetTransform().Position(), held);
    agent.SetEnabled(true);
    // Unlike SetStopped, which keeps the path, disabling loses it: after this step the agent is
    // back on the mesh but has nowhere to go.
    Step();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(agent.IsOnNavMesh());
}
