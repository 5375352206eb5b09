// Trigger and collision contacts: enter, stay and exit once each, both sides, and contacts that end early.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "platform/core/Runtime.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;
using Log = std::vector<std::string>;

// Checks which contact messages reach which object, in what order and how often, by comparing the
// fixture's shared log with the expected lines. Objects made with a ContactRecorder write lines
// such as "gate.Enter(runner)", the listener first and the other side in brackets. StepPhysics
// lets lines pile up in the log, while StepAndTake runs one step and hands over just the lines of
// that step, so tests that use the former clear the log themselves between phases. Within a pair
// the object that joined the world first is told first, so the order in which a test creates its
// boxes is part of what it expects.
class Triggers : public PhysicsFixture {};

TEST_F(Triggers, KinematicBodyPassingThroughGetsEnterStayExitOnBothSides) {
    Box("gate", {0.f, 0.f, 5.f}, {2.f, 2.f, 1.f}, true, true);
    GameObject& runner = Box("runner", {0.f, 0.f, 0.f}, VECTOR3_ONE, false, true);
    Body(runner, true);
    // Steps of 0.3 put the runner inside the gate (4 < z < 6) from z = 4.05 to 5.85.
    std::vector<Log> steps;
    for (int k = 1; k <= 25; ++k) {
        // The offset of 0.15 keeps the runner off the exact boundary: without it step 20 would
        // land on z = 6, where the faces just touch and rounding could decide the outcome.
        runner.GetTransform().SetPosition({0.f, 0.f, 0.15f + 0.3f * k});
        steps.push_back(StepAndTake());
    }
    for (int k = 1; k <= 25; ++k) {
        const Log& got = steps[k - 1];
        // Step 12 leaves the runner at 3.75, still outside, and step 13 takes it to 4.05. Step 19
        // is the last one inside, at 5.85, and step 20 at 6.15 brings the exit.
        if (k == 13) {
            EXPECT_EQ(got, (Log{"gate.Enter(runner)", "runner.Enter(gate)"})) << "step " << k;
        } else if (k > 13 && k < 20) {
            EXPECT_EQ(got, (Log{"gate.Stay(runner)", "runner.Stay(gate)"})) << "step " << k;
        } else if (k == 20) {
            EXPECT_EQ(got, (Log{"gate.Exit(runner)", "runner.Exit(gate)"})) << "step " << k;
        } else {
            // The message is only built when the check fails, that is when there is a line, so
            // front() is not called on an empty log.
            EXPECT_TRUE(got.empty()) << "step " << k << ": " << got.front();
        }
    }
}

TEST_F(Triggers, FramesWithoutAStepDeliverNothing) {
    Box("gate", {0.f, 0.f, 0.f}, VECTOR3_ONE, true, true);
    Body(Box("runner", {0.f, 0.f, 0.f}, VECTOR3_ONE, false, true), true);
    // Less than one fixed step of game time.
    Runtime().Step(0.01f);
    EXPECT_TRUE(log.empty());
    // The two frames of 0.01 s add up to one fixed step of 0.02 s, and the overlap that was there
    // from the start is now reported as an enter.
    Runtime().Step(0.01f);
    EXPECT_EQ(log, (Log{"gate.Enter(runner)", "runner.Enter(gate)"}));
}

TEST_F(Triggers, BoxesSideBySideDoNotTouch) {
    Box("lower", {0.f, 0.f, 0.f}, VECTOR3_ONE, true, true);
    // This pair has a trigger and a body, so a real overlap would be reported. The faces meet
    // exactly at y = 0.5, and touching alone must not count.
    Body(Box("upper", {0.f, 1.f, 0.f}, VECTOR3_ONE, true, true), true);
    StepPhysics(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(Triggers, PairsWithoutABodyOrATriggerReportNothing) {
    struct Case {
        const char* name;
        bool firstTrigger;
        bool secondTrigger;
        bool secondKinematicBody;
    };
    // The boxes overlap by 0.8 in each case, so silence comes from the kind of pair and not from
    // the distance. A trigger without a body on either side reports nothing, and neither does a
    // kinematic solid inside a static one.
    const Case cases[] = {
        {"static trigger on static solid", true, false, false},
        {"two static triggers", true, true, false},
        {"two static solids", false, false, false},
        {"kinematic solid in static solid", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& first = Box("first", {0.f, 0.f, 0.f}, VECTOR3_ONE, c.firstTrigger, true);
        GameObject& second = Box("second", {0.2f, 0.f, 0.f}, VECTOR3_ONE, c.secondTrigger, true);
        if (c.secondKinematicBody) Body(second, true);
        StepPhysics(3);
        EXPECT_TRUE(log.empty());
        DestroyImmediate(&first);
        DestroyImmediate(&second);
        // The log is cleared after both boxes are gone, so nothing from their removal can count
        // against the next case.
        log.clear();
    }
}

TEST_F(Triggers, TriggerOnABodyDetectsStaticSolids) {
    Box("wall", {0.f, 0.f, 0.f}, VECTOR3_ONE, false, true);
    // The body sits on the trigger itself this time. That is enough for a static solid to be
    // noticed, and the wall, created first, is told first.
    Body(Box("sensor", {0.5f, 0.f, 0.f}, VECTOR3_ONE, true, true), true);
    StepPhysics();
    EXPECT_EQ(log, (Log{"wall.Enter(sensor)", "sensor.Enter(wall)"}));
}

// Each way a trigger can leave mid-contact: the runner inside it hears of it once, at once.
TEST_F(Triggers, TriggerLeavingMidContactSendsExitOnceAndNothingAfter) {
    struct Case {
        const char* name;
        std::function<void(GameObject& gate)> leave;
        // Whether the gate's own recorder, still live, hears the end too.
        bool gateHears;
        bool gateSurvives;
    };
    // The gate's recorder hears the end only where its object stays active, which is when just the
    // collider goes. Destroying or deactivating the whole object silences the recorder along with
    // it, but the runner is told in each case.
    const Case cases[] = {
        {"destroyed", [](GameObject& gate) { Destroy(&gate); }, false, false},
        {"destroyed at once", [](GameObject& gate) { DestroyImmediate(&gate); }, false, false},
        {"deactivated", [](GameObject& gate) { gate.SetActive(false); }, false, true},
        {"collider disabled", [](GameObject& gate) { gate.GetComponent<BoxCollider>()->SetEnabled(false); },
         true, true},
        {"collider destroyed", [](GameObject& gate) { Destroy(gate.GetComponent<BoxCollider>()); }, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& gate = Box("gate", {0.f, 0.f, 0.f}, VECTOR3_ONE, true, true);
        // The handle can be asked later whether the gate still exists; the plain reference must
        // not be used once a case has destroyed it.
        Handle<GameObject> gateHandle(&gate);
        GameObject& runner = Box("runner", {0.f, 0.f, 0.f}, VECTOR3_ONE, false, true);
        Body(runner, true);
        // Two steps take the contact past its enter and into a stay, so the exit checked below
        // ends a contact that is well under way.
        StepPhysics(2);
        log.clear();
        c.leave(gate);
        // Destroy takes effect at the end of the frame: one more frame for everything to settle.
        Runtime().Step(0.f);
        Log expected{"runner.Exit(gate)"};
        // The gate is the older of the two, so its line goes in front of the runner's.
        if (c.gateHears) expected.insert(expected.begin(), "gate.Exit(runner)");
        EXPECT_EQ(log, expected);
        log.clear();
        // The exit has already been delivered, so further steps must neither repeat it nor go on
        // sending stays for the pair.
        StepPhysics(3);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(static_cast<bool>(gateHandle), c.gateSurvives);
        // Gates that were only switched off or lost their collider are still there and would
        // overlap the next case's runner. For the destroyed ones the handle is empty and there is
        // nothing to remove.
        if (gateHandle) DestroyImmediate(gateHandle.Get());
        DestroyImmediate(&runner);
        log.clear();
    }
}

TEST_F(Triggers, HandlerDestroyingTheOtherSideEndsTheContactCleanly) {
    GameObject& gate = Box("gate", {0.f, 0.f, 0.f}, VECTOR3_ONE, true, true);
    GameObject& runner = Box("runner", {3.f, 0.f, 0.f}, VECTOR3_ONE, false, true);
    Body(runner, true);
    // The runner is told second, so the gate has already heard its own enter when this handler
    // destroys it in the middle of delivery.
    runner.GetComponent<ContactRecorder>()->onEnter = [](Collider& other) {
        DestroyImmediate(&other.GetGameObject());
    };
    Handle<GameObject> gateHandle(&gate);
    StepPhysics();
    // The runner starts three units away, so the first step passes without contact and the second
    // is the one that brings the enter.
    runner.GetTransform().SetPosition(VECTOR3_ZERO);
    StepPhysics();
    EXPECT_FALSE(gateHandle);
    // The runner's exit follows in the same step as its enter. The gate no longer exists by then,
    // so there is no exit line from its side.
    EXPECT_EQ(log, (Log{"gate.Enter(runner)", "runner.Enter(gate)", "runner.Exit(gate)"}));
    log.clear();
    StepPhysics(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(Triggers, HandlerDeactivatingItsOwnObjectStopsTheRestOfTheStep) {
    GameObject& gate = Box("gate", {0.f, 0.f, 0.f}, VECTOR3_ONE, true, true);
    GameObject& runner = Box("runner", {0.f, 0.f, 0.f}, VECTOR3_ONE, false, true);
    Body(runner, true);
    // The gate is told first and leaves the world from within its own handler, before the runner's
    // turn comes.
    gate.GetComponent<ContactRecorder>()->onEnter = [&](Collider&) { gate.SetActive(false); };
    StepPhysics();
    // The gate heard its enter and then left; the runner never heard of it starting, so not of it ending.
    EXPECT_EQ(log, (Log{"gate.Enter(runner)"}));
    log.clear();
    // Without removing the handler the gate would switch itself off again at the next enter and
    // the runner would miss its message once more.
    gate.GetComponent<ContactRecorder>()->onEnter = nullptr;
    gate.SetActive(true);
    StepPhysics();
    // Back in the world, the gate is the newer of the two and hears second.
    EXPECT_EQ(log, (Log{"runner.Enter(gate)", "gate.Enter(runner)"}));
}

TEST_F(Triggers, BodyLeavingMidContactTellsTheTrigger) {
    Box("gate", {0.f, 0.f, 0.f}, VECTOR3_ONE, true, true);
    GameObject& runner = Box("runner", {0.f, 0.f, 0.f}, VECTOR3_ONE, false, true);
    // The gate has no body, so the runner's is the one thing that makes this a reporting pair.
    Rigidbody& body = Body(runner, true);
    StepPhysics();
    log.clear();
    // Without its body the runner is a static solid: no pair any more.
    DestroyImmediate(&body);
    StepPhysics();
    EXPECT_EQ(log, (Log{"gate.Exit(runner)", "runner.Exit(gate)"}));
    log.clear();
    // The pair ended when the body went, so destroying the runner afterwards must not send a
    // second exit.
    Destroy(&runner);
    StepPhysics(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(Triggers, SwitchingTheGroundToTriggerLetsARestingBodyFallThrough) {
    GameObject& ground = Box("ground", {0.f, 0.f, 0.f}, {10.f, 1.f, 10.f}, false, true);
    GameObject& crate = Box("crate", {0.f, 1.5f, 0.f}, VECTOR3_ONE, false, true);
    Rigidbody& body = Body(crate, false);
    // The crate drops half a metre in about 0.3 s and rests for the remainder of the second. The
    // collision is reported once for each side, not again for each step it lies there.
    StepPhysics(50);
    EXPECT_NEAR(crate.GetTransform().Position().y, 1.f, 0.02f);
    EXPECT_EQ(log, (Log{"ground.Collision(crate)", "crate.Collision(ground)"}));
    log.clear();

    ground.GetComponent<BoxCollider>()->SetTrigger(true);
    // Resting, the crate barely overlaps the ground: it enters as it sinks in.
    StepPhysics(3);
    // The size check comes first because the next line reads two entries. Only those two are
    // compared, since stays may already follow them.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(Log(log.begin(), log.begin() + 2), (Log{"ground.Enter(crate)", "crate.Enter(ground)"}));
    StepPhysics(50);
    EXPECT_EQ(std::count(log.begin(), log.end(), "crate.Enter(ground)"), 1);
    // The ground's underside is at -0.5, so the crate's centre has to pass -1 before the two part.
    // About a second of free fall takes it several metres lower, so the exit must have come.
    EXPECT_LT(crate.GetTransform().Position().y, -1.f);
    EXPECT_LT(body.Velocity().y, -5.f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "crate.Exit(ground)"), 1);
    // The older ground is told first, so the crate's exit closes the log; a later line would mean
    // the contact went on after its end.
    EXPECT_EQ(log.back(), "crate.Exit(ground)");
}

TEST_F(Triggers, CollisionDescribesTheOtherSide) {
    GameObject& ground = Box("ground", {0.f, 0.f, 0.f}, {10.f, 1.f, 10.f}, false, true);
    GameObject& ball = GameObject::Create("ball");
    ball.GetTransform().SetPosition({0.f, 3.f, 0.f});
    auto& ballRecorder = ball.AddComponent<ContactRecorder>(&log, "ball");
    ball.AddComponent<SphereCollider>(0.5f);
    Rigidbody& body = Body(ball, false);
    // The fall takes about 0.64 s of the 1.2 s stepped here, so the ball also lies on the ground
    // for a while, which must not add a second collision.
    StepPhysics(60);
    ASSERT_EQ(ballRecorder.collisions.size(), 1u);
    const Collision& hit = ballRecorder.collisions.front();
    EXPECT_EQ(hit.collider, ground.GetComponent<BoxCollider>());
    // The ground has a collider but no body, so the ball is given a null rigidbody here; the
    // ground, for its part, is given the ball's body below.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    // The normal points from the other side towards the one being told: up for the ball and down
    // for the ground.
    EXPECT_NEAR(hit.contacts.front().normal.y, 1.f, 1e-3f);
    EXPECT_NEAR(hit.contacts.front().point.y, 0.5f, 0.05f);
    // Falling 2 m before touching: the ground comes up at about 6.3 m/s as the ball sees it.
    EXPECT_NEAR(hit.relativeVelocity.y, 6.26f, 0.4f);

    const auto& groundRecorder = *ground.GetComponent<ContactRecorder>();
    ASSERT_EQ(groundRecorder.collisions.size(), 1u);
    const Collision& seen = groundRecorder.collisions.front();
    EXPECT_EQ(seen.rigidbody, &body);
    EXPECT_NEAR(seen.contacts.front().normal.y, -1.f, 1e-3f);
    // Relative velocity is the other side's minus one's own. The ball sees 0 - (-6.26) and the
    // ground sees the opposite, so the two reports must mirror each other.
    EXPECT_NEAR(seen.relativeVelocity.y, -hit.relativeVelocity.y, 1e-5f);
}

TEST_F(Triggers, NothingOutlivesTheWorld) {
    GameObject& gate = Box("gate", {0.f, 0.f, 0.f}, VECTOR3_ONE, true, true);
    Body(Box("runner", {0.f, 0.f, 0.f}, VECTOR3_ONE, false, true), false);
    StepPhysics();
    // The copy made from this template lands on the gate and the runner, so the test ends with
    // overlaps still open when the world goes down.
    auto prefab = GameObject::CreateTemplate("gate template");
    prefab->AddComponent<BoxCollider>().SetTrigger(true);
    GameObject::Instantiate(*prefab, gate.GetTransform().Position(), QUATERNION_IDENTITY);
    StepPhysics();
    // The fixture's runtime tears every scene down next; the sanitizer build watches for what is left.
}

TEST_F(Triggers, OverlapsOfObjectsWithoutListenersAreHeardOnceAListenerJoins) {
    GameObject& gate = Box("gate", {0.f, 0.f, 0.f}, VECTOR3_ONE, true);
    Body(Box("runner", {0.2f, 0.f, 0.f}, VECTOR3_ONE, true), true);
    StepPhysics(3);
    EXPECT_TRUE(log.empty());
    // The overlap is already three steps old, yet the new listener must hear an enter before its
    // first stay. A second recorder added after the first is destroyed starts over in the same
    // way.
    auto& recorder = gate.AddComponent<ContactRecorder>(&log, "gate");
    EXPECT_EQ(StepAndTake(), (Log{"gate.Enter(runner)"}));
    EXPECT_EQ(StepAndTake(), (Log{"gate.Stay(runner)"}));
    DestroyImmediate(&recorder);
    StepPhysics(3);
    EXPECT_TRUE(log.empty());
    gate.AddComponent<ContactRecorder>(&log, "gate");
    EXPECT_EQ(StepAndTake(), (Log{"gate.Enter(runner)"}));
}

TEST_F(Triggers, PartsRidingTogetherStayInContactUntilOneTurnsAway) {
    GameObject& floor = Box("floor", {0.f, 0.f, 0.f}, {2.f, 0.2f, 2.f}, true, true);
    Body(floor, true);
    // A long bar off the floor's corner, pointing across it; turned a right angle about its middle it
    // points past the corner, its bounds still over the floor's.
    const Vector3 offset{1.3f, 0.f, 1.3f};
    const Quaternion across = Rotation::Euler({0.f, -45.f, 0.f});
    const Quaternion past = Rotation::Euler({0.f, 45.f, 0.f});
    GameObject& bar = Box("bar", offset, {3.f, 0.1f, 0.1f}, true, true);
    bar.GetTransform().SetRotation(across);
    Body(bar, true);
    EXPECT_EQ(StepAndTake(), (Log{"floor.Enter(bar)", "bar.Enter(floor)"}));
    // Both move and turn as one, as a tower does through a curve.
    for (int k = 1; k <= 10; ++k) {
        const Quaternion turn = Rotation::Euler({0.f, 9.f * static_cast<float>(k), 0.f});
        const Vector3 at{0.f, 0.f, 0.5f * static_cast<float>(k)};
        floor.GetTransform().SetPositionAndRotation(at, turn);
        // Turning the offset and the bar's own rotation by the same amount keeps the bar fixed as
        // seen from the floor, so each of the ten steps must be a stay, with no exit and enter in
        // between.
        bar.GetTransform().SetPositionAndRotation(at + turn * offset, turn * across);
        EXPECT_EQ(StepAndTake(), (Log{"floor.Stay(bar)", "bar.Stay(floor)"})) << "step " << k;
    }
    // Only the bar's rotation changes, taken relative to the floor's current one. The bounds still
    // overlap, so the exit shows that the contact is decided by the turned boxes themselves.
    bar.GetTransform().SetRotation(floor.GetTransform().Rotation() * past);
    EXPECT_EQ(StepAndTake(), (Log{"floor.Exit(bar)", "bar.Exit(floor)"}));
}
