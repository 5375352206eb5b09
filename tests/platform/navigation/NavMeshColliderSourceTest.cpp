// Surfaces built from physics colliders: solid boxes and meshes count, triggers do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "support/NavigationFixture.h"

using namespace Engine;

class NavMeshColliderSource : public NavigationFixture {
  protected:
    // Floor from x -10 to 10: a box collider for z -20 to 0, a mesh collider quad for z 0 to 20;
    // a box collider wall across it from x -10 to 6 at z 0.
    NavMeshSurface& MakeColliderGround() {
        GameObject& root = GameObject::Create("Ground");
        GameObject& near = GameObject::Create("NearFloor", root.GetTransform());
        near.GetTransform().SetPosition({0.f, -0.1f, -10.f});
        near.AddComponent<BoxCollider>(Vector3(20.f, 0.2f, 20.f));
        GameObject& far = GameObject::Create("FarFloor", root.GetTransform());
        far.GetTransform().SetPosition({0.f, 0.f, 10.f});
        far.AddComponent<MeshCollider>(
            std::vector<Vector3>{
                {-10.f, 0.f, -10.f}, {-10.f, 0.f, 10.f}, {10.f, 0.f, -10.f}, {10.f, 0.f, 10.f}},
            std::vector<int>{0, 1, 2, 2, 1, 3});
        GameObject& wall = GameObject::Create("Wall", root.GetTransform());
        wall.GetTransform().SetPosition({-2.f, 1.f, 0.f});
        wall.AddComponent<BoxCollider>(Vector3(16.f, 2.f, 1.f));
        // A gate trigger across the gap is walked through.
        GameObject& gate = GameObject::Create("Gate", root.GetTransform());
        gate.GetTransform().SetPosition({8.f, 1.f, 0.f});
        gate.AddComponent<BoxCollider>(Vector3(4.f, 2.f, 1.f)).SetTrigger(true);
        auto& surface = root.AddComponent<NavMeshSurface>();
        surface.SetCollectColliders(true);
        return surface;
    }
};

TEST_F(NavMeshColliderSource, AgentWalksAroundAColliderWall) {
    NavMeshSurface& surface = MakeColliderGround();
    ASSERT_TRUE(surface.BuildNavMesh());
    NavMeshAgent& agent = AddAgent({-5.f, 0.f, -8.f});
    const Vector3 goal(-5.f, 0.f, 8.f);
    ASSERT_TRUE(agent.SetDestination(goal));
    Step();
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::Complete);
    // Around the end at x 6.5: two legs of about hypot(11.5, 8).
    EXPECT_GT(agent.RemainingDistance(), 2.f * std::hypot(11.5f, 8.f) - 0.5f);
    float rightmost = -10.f;
    for (int frame = 0; frame < 1800 && agent.RemainingDistance() > 0.01f; ++frame) {
        Step();
        const Vector3 at = agent.GetTransform().Position();
        rightmost = std::max(rightmost, at.x);
        EXPECT_FALSE(at.x < 6.f && std::abs(at.z) < 0.5f) << "walked through the wall at x " << at.x;
    }
    EXPECT_GT(rightmost, 6.f);
    EXPECT_LT(Flat(agent.GetTransform().Position(), goal), 0.05f);
    EXPECT_NEAR(agent.GetTransform().Position().y, 0.f, 0.15f);
}

TEST_F(NavMeshColliderSource, CollidersCountOnlyWhenAskedAndNotUnderASource) {
    NavMeshSurface& surface = MakeColliderGround();
    surface.SetCollectColliders(false);
    {
        LogCapture capture;
        EXPECT_FALSE(surface.BuildNavMesh());
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    }
    // The wall's own navigation source, a post at its middle, stands in for its collider: the way
    // from one side to the other is open again.
    surface.SetCollectColliders(true);
    GameObject* wall = GameObject::Find("Wall");
    ASSERT_NE(wall, nullptr);
    wall->AddComponent<NavMeshSource>(NavMeshSource::Box({1.f, 2.f, 1.f}, VECTOR3_ZERO, false));
    ASSERT_TRUE(surface.BuildNavMesh());
    NavMeshAgent& agent = AddAgent({-5.f, 0.f, -8.f});
    agent.SetDestination({-5.f, 0.f, 8.f});
    Step();
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::Complete);
    EXPECT_LT(agent.RemainingDistance(), 16.5f);
}
