// The rendering camera: projections between world, viewport and screen, rays, the main camera.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/math/Rotation.h"
#include "support/RuntimeFixture.h"
#include "support/VectorMatchers.h"

using namespace Engine;

namespace {

// Camera placement is compared to the millimetre.
constexpr float TOLERANCE = 1e-3f;

}  // namespace

// A camera on a plain object is posed and given a lens, then world points are turned into viewport
// or screen points and back. Screen points are in pixels from the bottom left, viewport points run
// from 0 to 1, and in both z is the depth along the camera's forward axis. The results depend on
// the shared screen size, which tests may change and the fixture puts back.
class Cameras : public RuntimeFixture {
  protected:
    // The size is static and outlives the test; without this the next test would start with
    // another centre and aspect.
    ~Cameras() override { Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT); }

    GameObject& object = GameObject::Create("camera");
    Camera& camera = object.AddComponent<Camera>();
};

TEST_F(Cameras, PointStraightAheadIsTheScreenCentre) {
    const struct {
        Vector3 position;
        Vector3 euler;
    } placements[] = {{{0, 0, 0}, {0, 0, 0}}, {{3, 2, -7}, {0, 90, 0}}, {{0, 10, 0}, {30, 45, 0}}};
    for (const auto& p : placements) {
        object.GetTransform().SetPosition(p.position);
        object.GetTransform().SetRotation(Rotation::Euler(p.euler));
        // Stepping 12 along the forward axis must give depth 12 and the middle of the default
        // screen, whatever the pose.
        const Vector3 ahead = p.position + object.GetTransform().Forward() * 12.f;
        ExpectNear(camera.WorldToScreenPoint(ahead), {540, 960, 12}, TOLERANCE);
    }
}

TEST_F(Cameras, ScreenYGrowsUpwardAndEdgesFollowTheLens) {
    Screen::SetSize(540, 960);
    camera.SetFieldOfView(90.f);
    // At depth 10 a 90 degree lens sees 10 up and 10 * aspect to the right.
    const float aspect = 540.f / 960.f;
    // Half of 90 degrees has a tangent of 1, so the top edge is 10 up at depth 10; the aspect of
    // 0.5625 puts the right edge at 5.625.
    ExpectNear(camera.WorldToScreenPoint({10 * aspect, 10, 10}), {540, 960, 10}, TOLERANCE);
    ExpectNear(camera.WorldToScreenPoint({-10 * aspect, -10, 10}), {0, 0, 10}, TOLERANCE);
    // Half of the way from the centre to the top is 0.5 + 0.25 = 0.75.
    ExpectNear(camera.WorldToViewportPoint({0, 5, 10}), {0.5f, 0.75f, 10}, TOLERANCE);
    // A point behind the camera keeps a negative depth, the sign by which callers can tell it from
    // one in front.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0.f);
}

TEST_F(Cameras, ScreenPointsRayAndWorldPointsRoundTrip) {
    object.GetTransform().SetPosition({1, 2, 3});
    object.GetTransform().SetRotation(Rotation::Euler(10, 200, 0));
    const Vector3 world{4, -1, -20};
    const Vector3 screen = camera.WorldToScreenPoint(world);
    // The way back needs the depth in z, since x and y alone fix only a ray.
    ExpectNear(camera.ScreenToWorldPoint(screen), world, TOLERANCE);
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
    ExpectNear(glm::normalize(world - ray.origin), ray.direction, TOLERANCE);
    // The ray starts on the near plane. The distance is measured along the forward axis, because
    // off centre the straight distance from the camera is longer.
    EXPECT_NEAR(glm::dot(ray.origin - Vector3(1, 2, 3), object.GetTransform().Forward()),
                camera.NearClipPlane(), 1e-4f);
    const Ray centre = camera.ViewportPointToRay({0.5f, 0.5f});
    ExpectNear(centre.direction, object.GetTransform().Forward(), TOLERANCE);
}

TEST_F(Cameras, ProjectionMatrixAgreesWithViewportPoints) {
    object.GetTransform().SetPosition({0, 1, -4});
    object.GetTransform().SetRotation(Rotation::Euler(5, 20, 0));
    const Vector3 world{2, 0, 6};
    // The matrices apply from right to left: world to camera first, then projection.
    const Vector4 clip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix() * Vector4(world, 1.f);
    const Vector3 viewport = camera.WorldToViewportPoint(world);
    // Dividing by w gives -1 to 1 across the view, which adding 1 and halving maps to the
    // viewport's 0 to 1.
    EXPECT_NEAR((clip.x / clip.w + 1.f) / 2.f, viewport.x, 1e-4f);
    EXPECT_NEAR((clip.y / clip.w + 1.f) / 2.f, viewport.y, 1e-4f);
    EXPECT_GT(clip.z / clip.w, -1.f);
    EXPECT_LT(clip.z / clip.w, 1.f);
}

TEST_F(Cameras, MainIsTheLiveCameraMarkedMain) {
    GameObject& ui = GameObject::Create("ui");
    ui.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    camera.SetMain(true);
    EXPECT_EQ(Camera::Main(), &camera);
    object.SetActive(false);
    // The mark alone is not enough: an inactive camera is passed over although it is still marked
    // main.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Cameras, BadLensSettingsThrow) {
    EXPECT_THROW(camera.SetFieldOfView(0.f), std::invalid_argument);
    // Both ends of the range are refused, since the tangent of half the angle is 0 at one and has
    // no finite value at the other.
    EXPECT_THROW(camera.SetFieldOfView(180.f), std::invalid_argument);
    EXPECT_THROW(camera.SetClipPlanes(1.f, 0.5f), std::invalid_argument);
    EXPECT_THROW(Screen::SetSize(0, 100), std::invalid_argument);
}
