// Ray casts: triggers seen, the collider around the origin passed through, normals, nearest hit, meshes.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Rotation.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "support/VectorMatchers.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

// Two triangles rising from z = 0 to height 1 at z = 2, wound to face up the slope.
MeshCollider& Ramp(GameObject& object) {
    // The two triangles share the edge between vertices 1 and 2, and the index order decides which
    // way they face. For 0, 1, 2 the edges (0, 1, 2) and (2, 0, 0) have the cross product (0, 4,
    // -2), which points up and back against the slope. Swapping two indices would turn a face over
    // and break HitTheFrontOfAMeshRamp.
    return object.AddComponent<MeshCollider>(
        std::vector<Vector3>{{-1.f, 0.f, 0.f}, {-1.f, 1.f, 2.f}, {1.f, 0.f, 0.f}, {1.f, 1.f, 2.f}},
        std::vector<int>{0, 1, 2, 2, 1, 3});
}

}  // namespace

// A box made without a size is one unit a side, so one centred at z = 5 has its near face at z =
// 4.5, the distance a cast from the origin along +Z expects.
class Raycasts : public PhysicsFixture {};

// The trigger stands in front of the solid wall, so a cast that skipped triggers would report the
// wall at 9.5 instead of the gate at 4.5.
TEST_F(Raycasts, SeeTriggersToo) {
    GameObject& gate = Box("gate", {0.f, 0.f, 5.f}, VECTOR3_ONE, true);
    GameObject& wall = Box("wall", {0.f, 0.f, 10.f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(VECTOR3_ZERO, VECTOR3_FORWARD, 100.f, hit));
    EXPECT_EQ(hit.collider, gate.GetComponent<BoxCollider>());
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    ExpectNear(hit.point, {0.f, 0.f, 4.5f});
    ExpectNear(hit.normal, {0.f, 0.f, -1.f});

    // Both boxes must come back with the nearer one first, because the checks below index the
    // result by that order.
    const auto all = Physics::RaycastAll(VECTOR3_ZERO, VECTOR3_FORWARD);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, gate.GetComponent<BoxCollider>());
    EXPECT_EQ(all[1].collider, wall.GetComponent<BoxCollider>());
    EXPECT_FLOAT_EQ(all[1].distance, 9.5f);
}

TEST_F(Raycasts, PassThroughTheColliderAroundTheOrigin) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
    };
    const Case cases[] = {
        {"box", [](GameObject& o) { o.AddComponent<BoxCollider>(Vector3(2.f)); }},
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>(1.f); }},
        {"capsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>(VECTOR3_ZERO, 1.f, 4.f); }},
    };
    GameObject& wall = Box("wall", {0.f, 0.f, 5.f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& around = GameObject::Create("around");
        c.add(around);
        RaycastHit hit;
        // The origin lies about 0.36 from the centre, inside each of the three shapes, so the hit
        // has to be the wall behind: its face at 4.5 less the start at 0.3 gives 4.2.
        ASSERT_TRUE(Physics::Raycast({0.f, 0.2f, 0.3f}, VECTOR3_FORWARD, 100.f, hit));
        EXPECT_EQ(hit.collider, wall.GetComponent<BoxCollider>());
        EXPECT_FLOAT_EQ(hit.distance, 4.2f);
        // From outside, the same collider is hit.
        ASSERT_TRUE(Physics::Raycast({0.f, 0.2f, -8.f}, VECTOR3_FORWARD, 100.f, hit));
        EXPECT_EQ(&hit.collider->GetGameObject(), &around);
        // The shape has to go before the next case, or its leftover collider could be the one hit
        // from outside instead of the new one.
        DestroyImmediate(&around);
    }
}

TEST_F(Raycasts, NormalsFollowTiltedFaces) {
    GameObject& slab = Box("slab", VECTOR3_ZERO, {4.f, 1.f, 4.f});
    // The slab is turned before anything has queried or stepped the world, and the cast is
    // expected to see the tilt without a sync. SeeMovedCollidersAfterTheStep covers a turn or move
    // that comes after a cast.
    slab.GetTransform().SetRotation(Rotation::Euler(0.f, 0.f, 30.f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 5.f, 0.f}, -VECTOR3_UP, 100.f, hit));
    const float angle = glm::radians(30.f);
    ExpectNear(hit.normal, slab.GetTransform().Up());
    // Checking against sine and cosine as well pins the direction of the turn: a positive angle
    // about Z leans the up axis towards -X.
    ExpectNear(hit.normal, {-std::sin(angle), std::cos(angle), 0.f});
    // The top face passes 0.5 above the centre along its normal.
    EXPECT_NEAR(hit.distance, 5.f - 0.5f / std::cos(angle), 1e-4f);

    GameObject& ball = GameObject::Create("ball");
    ball.GetTransform().SetPosition({10.f, 0.f, 0.f});
    ball.AddComponent<SphereCollider>(2.f);
    // One unit off the centre of a sphere of radius 2, the ray meets the surface at a height of
    // sqrt(4 - 1), about 1.73. The normal is the offset (1, 1.73, 0) from the centre, scaled to
    // length one.
    ASSERT_TRUE(Physics::Raycast({10.f + 1.f, 10.f, 0.f}, -VECTOR3_UP, 100.f, hit));
    ExpectNear(hit.normal, glm::normalize(Vector3(1.f, std::sqrt(3.f), 0.f)));
    ExpectNear(hit.point, {11.f, std::sqrt(3.f), 0.f});

    GameObject& pill = GameObject::Create("pill");
    pill.GetTransform().SetPosition({20.f, 0.f, 0.f});
    pill.AddComponent<CapsuleCollider>(VECTOR3_ZERO, 0.5f, 3.f, CapsuleCollider::Axis::X);
    // Along its axis the capsule ends in a half sphere, 1.5 from its centre.
    ASSERT_TRUE(Physics::Raycast({30.f, 0.f, 0.f}, -VECTOR3_RIGHT, 100.f, hit));
    EXPECT_NEAR(hit.distance, 30.f - 21.5f, 1e-4f);
    ExpectNear(hit.normal, VECTOR3_RIGHT);
    // Half a unit from the centre is still on the straight part, which reaches 3 / 2 - 0.5 = 1
    // each way, so the ray meets the side at y = 0.5 and the normal points straight up.
    ASSERT_TRUE(Physics::Raycast({20.5f, 5.f, 0.f}, -VECTOR3_UP, 100.f, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    ExpectNear(hit.normal, VECTOR3_UP);
}

// The same three boxes are created in different orders, so a cast that kept the first or last
// collider it came across would fail in at least one of them.
TEST_F(Raycasts, FindTheNearestOfSeveral) {
    const float orders[][3] = {{3.f, 6.f, 9.f}, {9.f, 6.f, 3.f}, {6.f, 3.f, 9.f}};
    for (const auto& order : orders) {
        std::vector<GameObject*> boxes;
        for (float z : order)
            boxes.push_back(&Box("box" + std::to_string(static_cast<int>(z)), {0.f, 0.f, z}));
        RaycastHit hit;
        // The direction has length 2 on purpose. The distance must still be in world units, 2.5 to
        // the near face of box3, not 1.25 multiples of the direction.
        ASSERT_TRUE(Physics::Raycast(VECTOR3_ZERO, {0.f, 0.f, 2.f}, 100.f, hit));
        EXPECT_EQ(hit.collider->GetGameObject().Name(), "box3");
        EXPECT_FLOAT_EQ(hit.distance, 2.5f);
        for (GameObject* box : boxes) DestroyImmediate(box);
    }
}

TEST_F(Raycasts, StopAtTheirLengthAndSkipDisabledColliders) {
    GameObject& wall = Box("wall", {0.f, 0.f, 5.f});
    RaycastHit hit;
    // The face is at 4.5, so a length of 4 falls short and 4.6 reaches it.
    EXPECT_FALSE(Physics::Raycast(VECTOR3_ZERO, VECTOR3_FORWARD, 4.f, hit));
    EXPECT_TRUE(Physics::Raycast(VECTOR3_ZERO, VECTOR3_FORWARD, 4.6f, hit));
    // A zero direction points nowhere and counts as a miss, even with a wall in the scene.
    EXPECT_FALSE(Physics::Raycast(VECTOR3_ZERO, VECTOR3_ZERO, 100.f, hit));
    EXPECT_FALSE(Physics::Raycast(VECTOR3_ZERO, -VECTOR3_FORWARD, hit));
    // Disabling the collider and deactivating its object both hide it from the very next cast; no
    // step or sync comes in between.
    wall.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(VECTOR3_ZERO, VECTOR3_FORWARD, hit));
    wall.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(VECTOR3_ZERO, VECTOR3_FORWARD, hit));
    wall.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(VECTOR3_ZERO, VECTOR3_FORWARD, hit));
}

TEST_F(Raycasts, TakeARayWithOrWithoutALength) {
    Box("wall", {0.f, 0.f, 5.f});
    // The distance counts from the ray's own origin: from z = -1 to the face at 4.5 is 5.5, which
    // lies between the two lengths tried below.
    const Ray ray{{0.f, 0.f, -1.f}, VECTOR3_FORWARD};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_FLOAT_EQ(hit.distance, 5.5f);
    EXPECT_FALSE(Physics::Raycast(ray, 5.f, hit));
    EXPECT_TRUE(Physics::Raycast(ray, 6.f, hit));
    EXPECT_FALSE(Physics::Raycast(Ray{{0.f, 0.f, -1.f}, -VECTOR3_FORWARD}, hit));
}

TEST_F(Raycasts, SeeMovedCollidersAfterTheStep) {
    GameObject& wall = Box("wall", {0.f, 0.f, 5.f});
    RaycastHit hit;
    // This cast makes sure the world has taken in the wall at z = 5 before it is moved, so the
    // next one can show the old placement being kept.
    ASSERT_TRUE(Physics::Raycast(VECTOR3_ZERO, VECTOR3_FORWARD, hit));
    wall.GetTransform().SetPosition({0.f, 0.f, 8.f});
    wall.GetTransform().SetLocalScale({1.f, 1.f, 2.f});
    // Until the next step (or an explicit sync) the world keeps the old placement.
    ASSERT_TRUE(Physics::Raycast(VECTOR3_ZERO, VECTOR3_FORWARD, hit));
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(VECTOR3_ZERO, VECTOR3_FORWARD, hit));
    // Position and scale arrive together: twice as deep, the wall reaches one unit forward from z
    // = 8, so its face is at 7. The scale stays for the step below, where 12 - 1 gives 11.
    EXPECT_FLOAT_EQ(hit.distance, 7.f);
    wall.GetTransform().SetPosition({0.f, 0.f, 12.f});
    StepPhysics();
    ASSERT_TRUE(Physics::Raycast(VECTOR3_ZERO, VECTOR3_FORWARD, hit));
    EXPECT_FLOAT_EQ(hit.distance, 11.f);
}

TEST_F(Raycasts, HitTheFrontOfAMeshRamp) {
    GameObject& road = GameObject::Create("road");
    road.GetTransform().SetPosition({0.f, 1.f, 0.f});
    Ramp(road);
    RaycastHit hit;
    // At z = 1 the triangles' shared edge crosses x = 0, so x = 0.3 keeps the ray clear of the
    // seam and well inside one triangle.
    ASSERT_TRUE(Physics::Raycast({0.3f, 10.f, 1.f}, -VECTOR3_UP, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &road);
    // Half way up the ramp, one above the object's origin.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    ExpectNear(hit.point, {0.3f, 1.5f, 1.f});
    ExpectNear(hit.normal, glm::normalize(Vector3(0.f, 2.f, -1.f)));
    // One-sided: from below the ray passes.
    EXPECT_FALSE(Physics::Raycast({0.3f, -10.f, 1.f}, VECTOR3_UP, hit));
    // Off its edge it misses.
    EXPECT_FALSE(Physics::Raycast({1.2f, 10.f, 1.f}, -VECTOR3_UP, hit));

    // The object's scale stretches it: twice as long, the ramp is half as steep.
    road.GetTransform().SetLocalScale({1.f, 1.f, 2.f});
    // The road has already been hit at its old scale, so the new one needs a sync to count. At z =
    // 1 the stretched ramp has risen only 1 / 4, so the surface is at y = 1.25 and the distance
    // 8.75.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0.3f, 10.f, 1.f}, -VECTOR3_UP, hit));
    EXPECT_NEAR(hit.distance, 8.75f, 1e-4f);
    ExpectNear(hit.normal, glm::normalize(Vector3(0.f, 4.f, -1.f)));
}

TEST_F(Raycasts, ReachFarWithoutALimit) {
    GameObject& ground = Box("ground", {0.f, -5000.f, 0.f}, {10.f, 1.f, 10.f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, -VECTOR3_UP, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &ground);
    // The tolerance is wider than elsewhere because floats near 5000 are about 0.0005 apart.
    EXPECT_NEAR(hit.distance, 4999.5f, 1e-2f);
}
