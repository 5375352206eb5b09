// Virtual cameras and the brain: choosing the winner, blending, follow, aim and noise.
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraAim.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "platform/util/Random.h"
#include "support/RuntimeFixture.h"
#include "support/VectorMatchers.h"

using namespace Engine;

namespace {

// Camera placement is compared to the millimetre.
constexpr float TOLERANCE = 1e-3f;

}  // namespace

// Virtual cameras sit on objects of their own, and once a frame the brain takes the best live one
// and writes its pose and field of view to the main camera. When the winner changes, the brain
// blends from the pose the main camera has, except for the first camera ever live, which is cut
// to. Follow and aim place the virtual camera, while noise is added only to the pose that reaches
// the main camera. The tests therefore change the virtual cameras, step frames and read the main
// camera's transform.
class CameraBrains : public RuntimeFixture {
  protected:
    // The members declared below are built before this body runs, so the camera and brain already
    // sit on the main object. No virtual camera exists during this step, so the first one a test
    // makes is still the first to go live.
    CameraBrains() {
        camera.SetMain(true);
        // The brain's first late hook runs in the frame after it is made.
        Step();
    }

    // The new camera competes as soon as it is made. With equal priorities it beats the earlier
    // ones, so a test that wants an older camera live must switch this one off.
    VirtualCamera& MakeVirtual(const char* name, const Vector3& position, float fov = 60.f) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& virtualCamera = object.AddComponent<VirtualCamera>();
        virtualCamera.SetFieldOfView(fov);
        return virtualCamera;
    }
    Vector3 MainPosition() const { return main.GetTransform().Position(); }

    GameObject& main = GameObject::Create("main");
    Camera& camera = main.AddComponent<Camera>();
    CameraBrain& brain = main.AddComponent<CameraBrain>();
};

TEST_F(CameraBrains, BlendStartsAtTheOldCameraAndEndsAtTheNew) {
    VirtualCamera& first = MakeVirtual("first", {0, 0, 0}, 40.f);
    VirtualCamera& second = MakeVirtual("second", {10, 0, 0}, 80.f);
    // Left active, the second camera would win as the newer of two equals.
    second.GetGameObject().SetActive(false);
    Step();
    // The first camera to go live is cut to.
    ExpectNear(MainPosition(), {0, 0, 0}, TOLERANCE);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 40.f);

    // Both switches happen before the step, so the brain sees a single change from first to second
    // and no frame without a camera.
    first.GetGameObject().SetActive(false);
    second.GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(brain.ActiveCamera(), &second);
    EXPECT_TRUE(brain.IsBlending());
    // The frame that switches only starts the blend, so its weight is still zero; the 30 frames
    // after it carry the blend to its end.
    ExpectNear(MainPosition(), {0, 0, 0}, TOLERANCE);
    Step(15);
    // Halfway in time is halfway in place with the in-out ease.
    ExpectNear(MainPosition(), {5, 0, 0}, TOLERANCE);
    // Halfway between 40 and 80 degrees is 60, so the lens is eased together with the position.
    EXPECT_NEAR(camera.FieldOfView(), 60.f, 1e-3f);
    Step(15);
    ExpectNear(MainPosition(), {10, 0, 0}, TOLERANCE);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 80.f);
    EXPECT_FALSE(brain.IsBlending());
}

TEST_F(CameraBrains, HighestPriorityWinsAndTheLatestAmongEquals) {
    VirtualCamera& low = MakeVirtual("low", {1, 0, 0});
    VirtualCamera& high = MakeVirtual("high", {2, 0, 0});
    high.SetPriority(20);
    MakeVirtual("later", {3, 0, 0});
    // Best answers from the current state of the cameras, so no frame has to be stepped between
    // these checks.
    EXPECT_EQ(VirtualCamera::Best(), &high);
    high.SetEnabled(false);
    EXPECT_EQ(VirtualCamera::Best()->GetGameObject().Name(), "later");
    low.SetEnabled(false);
    // Enabling again counts as the latest arrival, so the oldest camera now beats "later" at the
    // same priority.
    low.SetEnabled(true);
    EXPECT_EQ(VirtualCamera::Best(), &low);
}

TEST_F(CameraBrains, NoLiveCameraLeavesTheMainCameraWhereItIs) {
    VirtualCamera& only = MakeVirtual("only", {4, 5, 6});
    Step();
    only.GetGameObject().SetActive(false);
    Step(5);
    EXPECT_EQ(brain.ActiveCamera(), nullptr);
    ExpectNear(MainPosition(), {4, 5, 6}, TOLERANCE);
    // Coming back blends from where the main camera stayed.
    only.GetTransform().SetPosition({8, 5, 6});
    only.GetGameObject().SetActive(true);
    // The earlier live camera still counts after a gap with none, so this is a blend and not the
    // cut that a first camera gets.
    Step();
    ExpectNear(MainPosition(), {4, 5, 6}, TOLERANCE);
    Step(30);
    ExpectNear(MainPosition(), {8, 5, 6}, TOLERANCE);
}

TEST_F(CameraBrains, ZeroBlendTimeCuts) {
    brain.SetBlendTime(0.f);
    MakeVirtual("a", {0, 0, 0});
    Step();
    // The second camera wins as the newer equal, and with no blend time the main camera lands on
    // it in the very frame that switches.
    MakeVirtual("b", {3, 0, 0});
    Step();
    ExpectNear(MainPosition(), {3, 0, 0}, TOLERANCE);
    EXPECT_FALSE(brain.IsBlending());
}

TEST_F(CameraBrains, FollowKeepsTheOffsetInTheTargetsHeadingAndAimLooksAtIt) {
    GameObject& runner = GameObject::Create("runner");
    runner.GetTransform().SetPosition({0, 0, 20});
    runner.GetTransform().SetRotation(Rotation::Euler(0, 90, 0));
    VirtualCamera& run = MakeVirtual("run", {0, 0, 0});
    auto& follow = run.GetGameObject().AddComponent<CameraFollow>();
    follow.SetTarget(&runner.GetTransform());
    // The offset is turned by the runner's yaw of 90 degrees: 6 back becomes 6 along -x and 3 up
    // stays up, so from (0, 0, 20) the camera goes to (-6, 3, 20).
    follow.SetOffset({0, 3, -6});
    auto& aim = run.GetGameObject().AddComponent<CameraAim>();
    aim.SetTarget(&runner.GetTransform());
    aim.SetTrackedOffset({0, 1, 0});
    Step();
    // Facing +x, "behind" is -x.
    ExpectNear(MainPosition(), {-6, 3, 20}, TOLERANCE);
    const Vector3 toTarget = glm::normalize(Vector3(0, 1, 20) - MainPosition());
    ExpectNear(main.GetTransform().Forward(), toTarget, TOLERANCE);
    // The forward direction alone would let the camera roll about its view axis; comparing the
    // right vector with one built from world up rules that out.
    ExpectNear(main.GetTransform().Right(), glm::normalize(glm::cross(VECTOR3_UP, toTarget)), TOLERANCE);
}

TEST_F(CameraBrains, DampedFollowClosesMostOfTheGapInItsDampingTime) {
    GameObject& target = GameObject::Create("target");
    VirtualCamera& run = MakeVirtual("run", {0, 0, 0});
    auto& follow = run.GetGameObject().AddComponent<CameraFollow>();
    follow.SetTarget(&target.GetTransform());
    follow.SetSpace(FollowSpace::World);
    follow.SetOffset({0, 0, -5});
    // Damping is set for each axis by itself: x and z take half a second, y has none.
    follow.SetDamping({0.5f, 0.f, 0.5f});
    Step();
    // Going live snaps to the goal.
    ExpectNear(MainPosition(), {0, 0, -5}, TOLERANCE);
    target.GetTransform().SetPosition({10, 4, 0});
    Step(15);
    // After 15 frames, half the damping time, about nine tenths of the 10 units are closed, so x
    // is near 9.
    EXPECT_GT(MainPosition().x, 8.f);
    EXPECT_LT(MainPosition().x, 9.5f);
    // The undamped axis reaches its goal with no lag.
    EXPECT_FLOAT_EQ(MainPosition().y, 4.f);
    Step(15);
    // The full damping time leaves one hundredth of the gap: 10 - 0.1 = 9.9.
    EXPECT_NEAR(MainPosition().x, 9.9f, 1e-3f);
}

TEST_F(CameraBrains, NoiseIsSeededSmoothAndScaledByItsGain) {
    auto shakeOf = [&](const char* name, std::uint32_t seed) -> CameraNoise& {
        auto& noise = MakeVirtual(name, {0, 0, 0}).GetGameObject().AddComponent<CameraNoise>();
        noise.SetSeed(seed);
        noise.SetRotationAmplitude({2, 2, 2});
        noise.SetPositionAmplitude({0.5f, 0.5f, 0.5f});
        return noise;
    };
    CameraNoise& a = shakeOf("a", 7);
    CameraNoise& same = shakeOf("same", 7);
    CameraNoise& other = shakeOf("other", 8);
    float largest = 0.f;
    float largestStep = 0.f;
    // Sample moves the shake on by the time it is given, so zero reads the starting offset without
    // advancing it.
    Vector3 last = a.Sample(0.f).position;
    // The twin gets the same sequence of calls as the first, zero step included, because the two
    // are compared for exact equality.
    same.Sample(0.f);
    for (int frame = 0; frame < 300; ++frame) {
        const CameraNoise::Offset sample = a.Sample(1.f / 60.f);
        const CameraNoise::Offset twin = same.Sample(1.f / 60.f);
        ExpectNear(sample.position, twin.position, 0.f);
        largest = std::max(largest, std::abs(sample.position.x));
        largestStep = std::max(largestStep, glm::length(sample.position - last));
        last = sample.position;
    }
    EXPECT_GT(largest, 0.05f);
    // The amplitude of 0.5 set above is the bound on each axis, while the check before it makes
    // sure the shake is not simply still.
    EXPECT_LE(largest, 0.5f);
    // A cap on the movement between neighbouring frames is what tells smooth noise from a fresh
    // random value every frame.
    EXPECT_LT(largestStep, 0.1f);
    EXPECT_NE(other.Sample(0.5f).position.x, same.Sample(0.f).position.x);

    // Unset seeds come from the engine's generator, so a run's seed fixes the shake too.
    Random::InitState(42);
    const std::uint32_t drawn =
        MakeVirtual("drawn", {0, 0, 0}).GetGameObject().AddComponent<CameraNoise>().Seed();
    // The first draw moved the generator on, so it is reset to get the same seed a second time.
    Random::InitState(42);
    EXPECT_EQ(MakeVirtual("again", {0, 0, 0}).GetGameObject().AddComponent<CameraNoise>().Seed(), drawn);

    a.SetAmplitudeGain(0.f);
    const CameraNoise::Offset still = a.Sample(0.3f);
    ExpectNear(still.position, {0, 0, 0}, 0.f);
    // A rotation whose w is 1 is the identity, so a gain of zero silences the turn as well as the
    // shift.
    EXPECT_FLOAT_EQ(still.rotation.w, 1.f);
}

TEST_F(CameraBrains, NoiseShakesTheMainCameraAroundTheCameraPose) {
    VirtualCamera& run = MakeVirtual("run", {0, 0, 0});
    auto& noise = run.GetGameObject().AddComponent<CameraNoise>();
    noise.SetSeed(3);
    noise.SetPositionAmplitude({1, 1, 1});
    Step(20);
    EXPECT_GT(glm::length(MainPosition()), 0.f);
    // The shake must not be written back to the virtual camera, or each frame's offset would pile
    // up on the last.
    ExpectNear(run.GetTransform().Position(), {0, 0, 0}, 0.f);
    noise.SetAmplitudeGain(0.f);
    Step();
    // With the gain at zero a single frame brings the main camera exactly back to the pose, with
    // nothing left over.
    ExpectNear(MainPosition(), {0, 0, 0}, 0.f);
}
