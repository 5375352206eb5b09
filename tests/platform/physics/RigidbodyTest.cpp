// Rigid bodies: forces and impulses, gravity, drag, kinematic following, switching kinds, compound parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "support/VectorMatchers.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;

// Checks how a body's velocity and its object's transform answer to pushes, gravity, drag and
// contacts, stepping the world a known number of fixed steps and comparing the result with
// hand-worked numbers. A step lasts 0.02 s, so 50 of them make one second. The tests share one
// pattern: place boxes, give them a dynamic or kinematic body, change a setting or push, step,
// then read the body or the transform back. Crate supplies the usual subject, a unit box with a
// dynamic body of a given mass; gravity acts on it unless a test turns it off.
class Rigidbodies : public PhysicsFixture {
  protected:
    Rigidbody& Crate(const Vector3& position, float mass = 1.f) {
        Rigidbody& body = Body(Box("crate", position), false);
        body.SetMass(mass);
        return body;
    }
};

TEST_F(Rigidbodies, ImpulsesChangeVelocityAtOnce) {
    struct Case {
        const char* name;
        ForceMode mode;
        Vector3 push;
        float mass;
        Vector3 change;
    };
    // An impulse is divided by the mass, so (4, 0, -2) on mass 2 gives (2, 0, -1), and 4 on mass 8
    // gives 0.5. A velocity change ignores the mass and arrives whole.
    const Case cases[] = {
        {"impulse", ForceMode::Impulse, {4.f, 0.f, -2.f}, 2.f, {2.f, 0.f, -1.f}},
        {"heavy impulse", ForceMode::Impulse, {4.f, 0.f, 0.f}, 8.f, {0.5f, 0.f, 0.f}},
        {"velocity change", ForceMode::VelocityChange, {4.f, 0.f, 0.f}, 8.f, {4.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Before the body's first step and after it.
        Rigidbody& fresh = Crate({0.f, 10.f, 0.f}, c.mass);
        fresh.SetUseGravity(false);
        fresh.AddForce(c.push, c.mode);
        ExpectNear(fresh.Velocity(), c.change);
        // The step must neither apply the impulse again nor wear the velocity down, and the second
        // push must then add to the first, giving twice the change.
        StepPhysics();
        ExpectNear(fresh.Velocity(), c.change);
        fresh.AddForce(c.push, c.mode);
        ExpectNear(fresh.Velocity(), c.change * 2.f);
        // The next case puts its crate in the same place, so this one has to be gone or the two
        // would overlap.
        DestroyImmediate(&fresh.GetGameObject());
    }
}

TEST_F(Rigidbodies, ForceActsOverOneStep) {
    Rigidbody& body = Crate({0.f, 10.f, 0.f}, 2.f);
    body.SetUseGravity(false);
    StepPhysics();
    // With no mode given the push is a force: 10 on mass 2 is an acceleration of 5, and 0.02 s of
    // it adds 0.1. Until a step runs the velocity stays exactly zero.
    body.AddForce({10.f, 0.f, 0.f});
    EXPECT_EQ(body.Velocity(), VECTOR3_ZERO);
    StepPhysics();
    ExpectNear(body.Velocity(), {0.1f, 0.f, 0.f});
    // The force was used up by the step before, so this one leaves the velocity alone. A force
    // meant to last has to be added again for each step.
    StepPhysics();
    ExpectNear(body.Velocity(), {0.1f, 0.f, 0.f});
    // An acceleration ignores the mass: 3 * 0.02 = 0.06, where a force of 3 on this body would
    // give only 0.03.
    body.AddForce({0.f, 3.f, 0.f}, ForceMode::Acceleration);
    StepPhysics();
    ExpectNear(body.Velocity(), {0.1f, 0.06f, 0.f});
}

TEST_F(Rigidbodies, GravityPullsDynamicBodiesDown) {
    EXPECT_EQ(Physics::Gravity(), Vector3(0.f, -9.81f, 0.f));
    Rigidbody& falling = Crate({0.f, 10.f, 0.f});
    Rigidbody& floating = Crate({5.f, 10.f, 0.f});
    floating.SetUseGravity(false);
    StepPhysics(50);
    // One second of steps: v = g t; the semi-implicit steps fall g dt² n(n+1)/2.
    ExpectNear(falling.Velocity(), {0.f, -9.81f, 0.f}, 1e-3f);
    // Each step updates the velocity first and then moves by it, so 50 steps sum to 50 * 51 / 2 =
    // 1275 parts and a fall of about 5.003. The exact curve would give 4.905, which the tolerance
    // rules out.
    EXPECT_NEAR(falling.GetTransform().Position().y, 10.f - 9.81f * 0.0004f * 1275.f, 1e-3f);
    ExpectNear(floating.GetTransform().Position(), {5.f, 10.f, 0.f});

    // The new gravity has to reach a body that is already in the world. Zeroing the velocity first
    // leaves only its own second of pull, 2 m/s.
    Physics::SetGravity({0.f, -2.f, 0.f});
    falling.SetVelocity(VECTOR3_ZERO);
    StepPhysics(50);
    ExpectNear(falling.Velocity(), {0.f, -2.f, 0.f}, 1e-3f);
}

TEST_F(Rigidbodies, DragSlowsABody) {
    Rigidbody& body = Crate({0.f, 10.f, 0.f});
    body.SetUseGravity(false);
    body.SetDrag(1.f);
    body.SetVelocity({10.f, 0.f, 0.f});
    StepPhysics();
    // Drag divides the velocity by 1 + drag * step, which gives 9.804. The tolerance is tight
    // enough to tell this from multiplying by 1 - 0.02, which gives 9.8.
    EXPECT_NEAR(body.Velocity().x, 10.f / 1.02f, 1e-3f);
}

TEST_F(Rigidbodies, KinematicBodiesFollowTheirObjects) {
    GameObject& lift = Box("lift", {0.f, 0.f, 0.f});
    Rigidbody& body = Body(lift, true);
    StepPhysics(10);
    ExpectNear(lift.GetTransform().Position(), VECTOR3_ZERO);
    // For a kinematic body the transform leads and the body follows at the next step. The cast
    // then finds the top face at 3 + 0.5, which shows the collider moved too.
    lift.GetTransform().SetPosition({0.f, 3.f, 0.f});
    StepPhysics();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 10.f, 0.f}, -VECTOR3_UP, hit));
    EXPECT_FLOAT_EQ(hit.point.y, 3.5f);
    // Pushes do not move a kinematic body, so the lift stays where its object was put.
    body.AddForce({0.f, 100.f, 0.f}, ForceMode::Impulse);
    StepPhysics();
    ExpectNear(lift.GetTransform().Position(), {0.f, 3.f, 0.f});
}

TEST_F(Rigidbodies, KinematicBodyPushesADynamicOne) {
    Box("ground", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
    GameObject& pusher = Box("pusher", {-2.f, 0.5f, 0.f});
    Body(pusher, true);
    Rigidbody& crate = Crate({0.f, 0.5f, 0.f});
    // The pusher's front face starts at x = -1.5 and advances 0.05 a step, so it reaches the
    // crate's near face at -0.5 after about 20 steps. It ends at x = 1, so a crate pushed ahead of
    // it has its centre near 1.5 or beyond.
    for (int i = 1; i <= 50; ++i) {
        pusher.GetTransform().SetPosition({-2.f + 0.05f * i, 0.5f, 0.f});
        StepPhysics();
    }
    EXPECT_GT(crate.GetTransform().Position().x, 1.f);
}

TEST_F(Rigidbodies, KnockedOutFloorTurnsDynamicInOneFrame) {
    // A floor riding in the tower: a kinematic trigger under a moving parent.
    GameObject& tower = GameObject::Create("tower");
    GameObject& floor = GameObject::Create("floor", tower.GetTransform());
    floor.GetTransform().SetLocalPosition({0.f, 5.f, 0.f});
    auto& collider = floor.AddComponent<BoxCollider>();
    collider.SetTrigger(true);
    Rigidbody& body = Body(floor, true);
    StepPhysics(5);
    ExpectNear(floor.GetTransform().Position(), {0.f, 5.f, 0.f});

    // The four changes run back to back with no step between them. The switch to dynamic has to
    // precede the push, because an impulse on a kinematic body has no effect.
    body.SetKinematic(false);
    collider.SetTrigger(false);
    floor.GetTransform().SetParent(nullptr);
    body.AddForce({3.f, 0.f, 0.f}, ForceMode::Impulse);
    ExpectNear(body.Velocity(), {3.f, 0.f, 0.f});
    StepPhysics(10);
    const Vector3 position = floor.GetTransform().Position();
    // Ten steps at 3 m/s cover 0.6 m sideways. Meanwhile gravity brings the floor to about -1.96
    // m/s and 0.22 m down, comfortably past both limits below.
    EXPECT_NEAR(position.x, 0.6f, 1e-3f);
    EXPECT_LT(position.y, 5.f - 0.1f);
    EXPECT_TRUE(body.Velocity().y < -1.5f);

    // Turning kinematic drops the velocity at once, before any step, and the ten steps after it
    // must leave the floor hanging where it was.
    body.SetKinematic(true);
    EXPECT_EQ(body.Velocity(), VECTOR3_ZERO);
    StepPhysics(10);
    ExpectNear(floor.GetTransform().Position(), position);
}

TEST_F(Rigidbodies, CollidersOnChildObjectsMoveWithTheirBody) {
    Box("ground", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    GameObject& root = GameObject::Create("root");
    root.GetTransform().SetPosition({0.f, 4.f, 0.f});
    GameObject& foot = GameObject::Create("foot", root.GetTransform());
    foot.GetTransform().SetLocalPosition({0.f, -1.f, 0.f});
    auto& footCollider = foot.AddComponent<BoxCollider>();
    // The body is added to the root after the child's collider already exists, and the collider
    // must still find it up the hierarchy.
    Rigidbody& body = Body(root, false);
    EXPECT_EQ(footCollider.AttachedRigidbody(), &body);
    StepPhysics(100);
    // The foot's bottom rests on the ground at y = 0, the root one above the foot's centre.
    EXPECT_NEAR(root.GetTransform().Position().y, 1.5f, 0.02f);
    EXPECT_NEAR(foot.GetTransform().Position().y, 0.5f, 0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 10.f, 0.f}, -VECTOR3_UP, hit));
    // The root has no collider of its own, so the hit names the child's collider, not the object
    // that carries the body.
    EXPECT_EQ(hit.collider, &footCollider);
    EXPECT_NEAR(hit.point.y, 1.f, 0.02f);
}

TEST_F(Rigidbodies, LandOnAMeshAndCarryTheirTriggers) {
    GameObject& road = GameObject::Create("road");
    // Mesh faces are one-sided, and this index order turns both triangles up: (0, 0, 10) cross
    // (10, 0, 0) points along +Y. Wound the other way, the road would face away from the falling
    // crate.
    road.AddComponent<MeshCollider>(
        std::vector<Vector3>{{-5.f, 0.f, -5.f}, {-5.f, 0.f, 5.f}, {5.f, 0.f, -5.f}, {5.f, 0.f, 5.f}},
        std::vector<int>{0, 1, 2, 2, 1, 3});
    Box("zone", {0.f, 3.f, 0.f}, {4.f, 0.5f, 4.f}, true, true);
    GameObject& crate = Box("crate", {0.f, 6.f, 0.f});
    Body(crate, false);
    // A sensor riding on the crate, as a floor's soldiers ride on it.
    GameObject& sensor = GameObject::Create("sensor", crate.GetTransform());
    sensor.GetTransform().SetLocalPosition({0.f, 1.f, 0.f});
    sensor.AddComponent<ContactRecorder>(&log, "sensor");
    sensor.AddComponent<BoxCollider>(Vector3(0.5f)).SetTrigger(true);
    // The crate comes to rest with its top at 1 and the sensor's at 1.75, both below the zone's
    // underside at 2.75, so both have left the zone by the end.
    StepPhysics(100);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(sensor.GetTransform().Position().y, 1.5f, 0.02f);
    // The crate and its sensor each passed through the zone; the sensor never touched its own crate.
    using Log = std::vector<std::string>;
    Log sensorLines;
    // Stay lines are dropped because their number depends on how many steps the fall through the
    // zone takes; only the order of enter and exit is fixed.
    std::copy_if(log.begin(), log.end(), std::back_inserter(sensorLines), [](const std::string& line) {
        return line.rfind("sensor.", 0) == 0 && line.find("Stay") == std::string::npos;
    });
    EXPECT_EQ(sensorLines, (Log{"sensor.Enter(zone)", "sensor.Exit(zone)"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "zone.Enter(crate)"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "zone.Exit(crate)"), 1);
}

TEST_F(Rigidbodies, SettingsAreCheckedAndCopied) {
    GameObject& object = GameObject::Create("body");
    Rigidbody& body = object.AddComponent<Rigidbody>();
    EXPECT_THROW(body.SetMass(0.f), std::invalid_argument);
    EXPECT_THROW(body.SetMass(-1.f), std::invalid_argument);
    EXPECT_THROW(body.SetDrag(-0.1f), std::invalid_argument);
    body.SetMass(3.f);
    body.SetUseGravity(false);
    body.SetVelocity({1.f, 2.f, 3.f});
    object.AddComponent<SphereCollider>(0.5f);
    // Mass, gravity switch and velocity all travel with the copy, and the new position replaces
    // the original's.
    GameObject& copy = GameObject::Instantiate(object, {10.f, 0.f, 0.f}, QUATERNION_IDENTITY);
    Rigidbody& copied = *copy.GetComponent<Rigidbody>();
    EXPECT_EQ(copied.Mass(), 3.f);
    EXPECT_FALSE(copied.UseGravity());
    ExpectNear(copied.Velocity(), {1.f, 2.f, 3.f});
    StepPhysics();
    // One step of 0.02 s at (1, 2, 3) shows that the copied velocity really drives the new body
    // and that gravity stays off for it.
    ExpectNear(copy.GetTransform().Position(), {10.02f, 0.04f, 0.06f});
}
