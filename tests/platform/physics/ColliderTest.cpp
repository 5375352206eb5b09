// Collider queries (closest point, bounds), scale, templates and their clones, bad settings, outlines.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Rotation.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "support/VectorMatchers.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;

// Checks the box, sphere, capsule and mesh colliders against points, bounds and ray hits worked
// out by hand. Closest points and bounds are asked of the collider directly, while rays go through
// the physics world and so show whether a shape has joined it, followed a change or left. The
// fixture supplies the box and body builders, the step and the contact log that cloned recorders
// write to.
class Colliders : public PhysicsFixture {};

TEST_F(Colliders, ClosestPointOnABox) {
    // A 4 x 2 x 2 box at (1, 2, 3), turned a quarter about y: its long side runs along z.
    GameObject& object = GameObject::Create("box");
    object.GetTransform().SetPositionAndRotation({1.f, 2.f, 3.f}, Rotation::Euler(0.f, 90.f, 0.f));
    auto& box = object.AddComponent<BoxCollider>(Vector3(4.f, 2.f, 2.f));
    struct Case {
        Vector3 point;
        Vector3 closest;
    };
    // Turned, the box spans x 0 to 2, y 1 to 3 and z 1 to 5, and each expected point is the query
    // clamped to those ranges.
    const Case cases[] = {
        {{1.f, 2.f, 10.f}, {1.f, 2.f, 5.f}},     // beyond the end face
        {{5.f, 2.f, 3.f}, {2.f, 2.f, 3.f}},      // beside the long side
        {{9.f, 9.f, -9.f}, {2.f, 3.f, 1.f}},     // off a corner
        {{1.5f, 2.5f, 4.f}, {1.5f, 2.5f, 4.f}},  // inside: the point itself
    };
    for (const Case& c : cases) ExpectNear(box.ClosestPoint(c.point), c.closest);
    // Compared exactly: a point inside comes back unchanged, without the rounding of a trip
    // through the box's own space.
    EXPECT_EQ(box.ClosestPoint({1.5f, 2.5f, 4.f}), Vector3(1.5f, 2.5f, 4.f));

    object.GetTransform().SetLocalScale({1.f, 2.f, 1.f});
    // Doubling y makes the half height 2, so the top is at 2 + 2 = 4. The query sees the new scale
    // without a physics step.
    ExpectNear(box.ClosestPoint({1.f, 10.f, 3.f}), {1.f, 4.f, 3.f});
}

TEST_F(Colliders, ClosestPointOnASphereAndACapsule) {
    GameObject& ballObject = GameObject::Create("ball");
    ballObject.GetTransform().SetPosition({0.f, 1.f, 0.f});
    // The center is an offset of 1 from an object at y 1, so the ball sits at (0, 2, 0).
    auto& ball = ballObject.AddComponent<SphereCollider>(Vector3(0.f, 1.f, 0.f), 1.f);
    ExpectNear(ball.ClosestPoint({0.f, 2.f, 5.f}), {0.f, 2.f, 1.f});
    // The offset from the center is (3, 4, 0) with length 5; cut to the radius of 1 it is (0.6,
    // 0.8, 0).
    ExpectNear(ball.ClosestPoint({3.f, 6.f, 0.f}), {0.6f, 2.8f, 0.f});
    EXPECT_EQ(ball.ClosestPoint({0.2f, 2.3f, 0.1f}), Vector3(0.2f, 2.3f, 0.1f));
    // The largest scale axis sets the radius; the center is scaled with the object.
    ballObject.GetTransform().SetLocalScale({1.f, 3.f, 1.f});
    // The center moves to 1 + 1 * 3 = 4 and the radius grows to 3, although x and z are unscaled.
    ExpectNear(ball.ClosestPoint({0.f, 4.f, 10.f}), {0.f, 4.f, 3.f});

    GameObject& pillObject = GameObject::Create("pill");
    // The height of 3 includes the round ends, so the straight core runs from y -1 to 1 and the
    // tip is at 1.5.
    auto& pill = pillObject.AddComponent<CapsuleCollider>(VECTOR3_ZERO, 0.5f, 3.f);
    ExpectNear(pill.ClosestPoint({4.f, 0.5f, 0.f}), {0.5f, 0.5f, 0.f});
    ExpectNear(pill.ClosestPoint({0.f, 9.f, 0.f}), {0.f, 1.5f, 0.f});
    // Above the core but within 0.5 of its end at y 1, so still inside the round cap.
    EXPECT_EQ(pill.ClosestPoint({0.1f, 1.1f, 0.f}), Vector3(0.1f, 1.1f, 0.f));
}

TEST_F(Colliders, BoundsFollowRotationAndScale) {
    GameObject& boxObject = GameObject::Create("box");
    boxObject.GetTransform().SetPositionAndRotation({0.f, 1.f, 0.f}, Rotation::Euler(0.f, 45.f, 0.f));
    auto& box = boxObject.AddComponent<BoxCollider>(Vector3(2.f, 1.f, 2.f));
    const Bounds bounds = box.Bounds();
    // A corner is hypot(1, 1) from the axis, and the 45 degree turn points it along x or z. The
    // height is untouched: 1 plus or minus 0.5.
    ExpectNear(bounds.min, {-std::sqrt(2.f), 0.5f, -std::sqrt(2.f)});
    ExpectNear(bounds.max, {std::sqrt(2.f), 1.5f, std::sqrt(2.f)});

    GameObject& ballObject = GameObject::Create("ball");
    ballObject.GetTransform().SetLocalScale(Vector3(3.f));
    const Bounds ballBounds = ballObject.AddComponent<SphereCollider>(0.5f).Bounds();
    ExpectNear(ballBounds.Size(), Vector3(3.f));

    GameObject& rampObject = GameObject::Create("ramp");
    rampObject.GetTransform().SetPosition({0.f, 0.f, 10.f});
    auto& ramp = rampObject.AddComponent<MeshCollider>(
        std::vector<Vector3>{{0.f, 0.f, 0.f}, {0.f, 1.f, 2.f}, {1.f, 0.f, 0.f}}, std::vector<int>{0, 1, 2});
    ExpectNear(ramp.Bounds().min, {0.f, 0.f, 10.f});
    ExpectNear(ramp.Bounds().max, {1.f, 1.f, 12.f});
    // Above the face: straight down onto it along its normal; beyond its far corner: that corner.
    ExpectNear(ramp.ClosestPoint({0.25f, 2.f, 10.5f}), {0.25f, 0.6f, 11.2f});
    // Measured along the slope edge (0, 1, 2), this point lies at (5 + 2) / 5 = 1.4, past the end
    // at 1, so the corner is nearest. The point before it lies at (2 + 1) / 5 = 0.6, which gives y
    // 0.6 and z 11.2.
    ExpectNear(ramp.ClosestPoint({0.5f, 5.f, 11.f}), {0.f, 1.f, 12.f});
}

TEST_F(Colliders, FollowScaleChanges) {
    GameObject& post = Box("post", VECTOR3_ZERO);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 10.f, 0.f}, -VECTOR3_UP, hit));
    EXPECT_FLOAT_EQ(hit.point.y, 0.5f);
    post.GetTransform().SetLocalScale({1.f, 4.f, 1.f});
    // The scale change is given a physics step before the ray is cast; the size change below is
    // seen by the next ray without one.
    StepPhysics();
    ASSERT_TRUE(Physics::Raycast({0.f, 10.f, 0.f}, -VECTOR3_UP, hit));
    EXPECT_FLOAT_EQ(hit.point.y, 2.f);
    post.GetComponent<BoxCollider>()->SetSize({1.f, 2.f, 1.f});
    ASSERT_TRUE(Physics::Raycast({0.f, 10.f, 0.f}, -VECTOR3_UP, hit));
    // Size and scale multiply: half of 2, times 4.
    EXPECT_FLOAT_EQ(hit.point.y, 4.f);
}

TEST_F(Colliders, ClonesOfATemplateJoinTheWorldOnTheirOwn) {
    auto gateTemplate = GameObject::CreateTemplate("gate");
    gateTemplate->AddComponent<BoxCollider>(Vector3(2.f)).SetTrigger(true);
    // Clones write to the same log under the same name, so the log line alone doesn't tell which
    // gate was entered.
    gateTemplate->AddComponent<ContactRecorder>(&log, "gate");
    RaycastHit hit;
    // The template itself must stay out of the world, or this ray through the origin would hit it.
    EXPECT_FALSE(Physics::Raycast({0.f, 10.f, 0.f}, -VECTOR3_UP, hit));

    GameObject& left = GameObject::Instantiate(*gateTemplate, {-5.f, 0.f, 0.f}, QUATERNION_IDENTITY);
    GameObject& right = GameObject::Instantiate(*gateTemplate, {5.f, 0.f, 0.f}, QUATERNION_IDENTITY);
    ASSERT_TRUE(Physics::Raycast({-5.f, 10.f, 0.f}, -VECTOR3_UP, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &left);
    EXPECT_TRUE(hit.collider->IsTrigger());
    ASSERT_TRUE(Physics::Raycast({5.f, 10.f, 0.f}, -VECTOR3_UP, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &right);

    GameObject& runner = Box("runner", {5.f, 0.f, 0.f});
    Body(runner, true);
    StepPhysics();
    // A single entry: the runner stands in the right gate, and the left one, 10 away, stays
    // silent.
    EXPECT_EQ(log, (std::vector<std::string>{"gate.Enter(runner)"}));
    DestroyImmediate(&right);
    // The gate's top at y 1 used to stop this ray before the runner's at 0.5. It is gone without a
    // physics step.
    ASSERT_TRUE(Physics::Raycast({5.f, 10.f, 0.f}, -VECTOR3_UP, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &runner);
    ASSERT_TRUE(Physics::Raycast({-5.f, 10.f, 0.f}, -VECTOR3_UP, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &left);
}

TEST_F(Colliders, RejectBadShapes) {
    GameObject& object = GameObject::Create("bad");
    EXPECT_THROW(object.AddComponent<BoxCollider>(Vector3(1.f, -1.f, 1.f)), std::invalid_argument);
    EXPECT_THROW(object.AddComponent<SphereCollider>(-0.5f), std::invalid_argument);
    EXPECT_THROW(object.AddComponent<CapsuleCollider>(VECTOR3_ZERO, 0.5f, -1.f), std::invalid_argument);
    auto& mesh = object.AddComponent<MeshCollider>();
    const std::vector<Vector3> triangle{{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}};
    // Two indices make no whole triangle; the next call names a fourth vertex where there are
    // three, and the last has no triangle at all.
    EXPECT_THROW(mesh.SetMesh(triangle, {0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetMesh(triangle, {0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(mesh.SetMesh(triangle, {}), std::invalid_argument);
    // A mesh collider with no mesh takes no part.
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0.f, 1.f, 0.f}, -VECTOR3_UP, hit));
    // The order 0, 2, 1 turns the face upward, toward the ray, which passes inside the triangle
    // because 0.2 + 0.2 is below 1.
    mesh.SetMesh(triangle, {0, 2, 1});
    EXPECT_TRUE(Physics::Raycast({0.2f, 1.f, 0.2f}, -VECTOR3_UP, hit));
}

TEST_F(Colliders, OutlinesForTheDebugOverlay) {
    Box("crate", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f}, true);
    const auto lines = PhysicsWorld::Current().DebugLines();
    // One line for each edge of a box.
    ASSERT_EQ(lines.size(), 12u);
    for (const PhysicsDebugLine& line : lines) {
        // The crate reaches 1 from the origin on every axis, so any corner becomes (1, 1, 1) once
        // its signs are dropped.
        ExpectNear(glm::abs(line.from), Vector3(1.f));
        ExpectNear(glm::abs(line.to), Vector3(1.f));
        EXPECT_EQ(line.color.g, 1.f);
    }
}
