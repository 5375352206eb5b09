// Camera helpers: fields of view by aspect, and taps cast from the camera into the physics scene.
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/DebugDraw.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "support/RuntimeFixture.h"
#include "toolkit/util/UtilRayCastResult.h"

using namespace Engine;

// Places a camera at the origin of a portrait screen and tests two helpers against it: the
// vertical field of view worked out from a horizontal one, and a tap turned into a physics ray.
// The screen size is shared by the whole process, so the destructor puts the default back for the
// tests that follow. The ray is judged both by what it hits and by the debug line it leaves.
class UtilCamera : public RuntimeFixture {
  protected:
    UtilCamera() { Screen::SetSize(1080, 1920); }
    ~UtilCamera() override { Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT); }

    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
};

TEST_F(UtilCamera, VerticalFovSpansTheHorizontalOneAtTheAspect) {
    // The vertical angle is 2 * atan(tan(horizontal / 2) / aspect). At 2000x1000 the aspect is 2,
    // so 90 gives 2 * atan(1 / 2) = 53.13; at 1080x1920 it is 0.5625, which gives 121.28.
    const struct {
        int width, height;
        float horizontal, vertical;
    } cases[] = {
        {1000, 1000, 90.f, 90.f},       {2000, 1000, 90.f, 53.130102f}, {1080, 1920, 90.f, 121.284493f},
        {1080, 1920, 60.f, 91.492844f}, {1080, 1920, 0.f, 0.f},
    };
    for (const auto& c : cases) {
        // The camera's aspect follows the screen, so the size must be set before the call.
        Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(Util::GetVerticalFovFromHorizontal(c.horizontal, camera), c.vertical, 1e-3f)
            << c.width << "x" << c.height << " at " << c.horizontal;
    }
}

TEST_F(UtilCamera, TapRaycastHitsWhatIsInFrontAndMissesWhenTurnedAway) {
    GameObject& box = GameObject::Create("Box");
    box.GetTransform().SetPosition({0.f, 0.f, 10.f});
    // A side of 2 around z 10 puts the near face at z 9, the depth expected of the hits below.
    box.AddComponent<BoxCollider>(Vector3(2.f));

    const Util::RayCastResult centre = Util::TapRaycast(camera, {540.f, 960.f});
    ASSERT_TRUE(centre.isHit);
    EXPECT_EQ(centre.Hit.collider, box.GetComponent<BoxCollider>());
    EXPECT_NEAR(centre.Hit.point.z, 9.f, 1e-4f);
    // Measured from the near plane, where the ray starts.
    EXPECT_NEAR(centre.Hit.distance, 9.f - Camera::DEFAULT_NEAR_CLIP, 1e-4f);

    const Vector3 nearCorner(0.8f, -0.7f, 9.f);
    // Goes the other way first: a point on the near face is projected to the screen, and a tap
    // there must come back to it. Unequal x and y of opposite sign expose a swapped or flipped
    // axis, which the centre tap can't.
    const Vector3 screen = camera.WorldToScreenPoint(nearCorner);
    const Util::RayCastResult offCentre = Util::TapRaycast(camera, {screen.x, screen.y});
    ASSERT_TRUE(offCentre.isHit);
    EXPECT_NEAR(offCentre.Hit.point.x, nearCorner.x, 1e-3f);
    EXPECT_NEAR(offCentre.Hit.point.y, nearCorner.y, 1e-3f);

    // After a half turn the box is behind the camera. A miss leaves the collider null, so isHit
    // has to be looked at before Hit is used.
    camera.GetTransform().SetRotation(Rotation::Euler(0.f, 180.f, 0.f));
    const Util::RayCastResult away = Util::TapRaycast(camera, {540.f, 960.f});
    EXPECT_FALSE(away.isHit);
    EXPECT_EQ(away.Hit.collider, nullptr);
}

TEST_F(UtilCamera, TapRaycastDrawsItsRayForTheFrame) {
    Util::TapRaycast(camera, {540.f, 960.f});
    const auto& lines = Runtime().Service<DebugDraw>().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].from.z, Camera::DEFAULT_NEAR_CLIP, 1e-4f);
    // The drawn line is 100 long and starts at the near plane, like the ray itself.
    EXPECT_NEAR(lines[0].to.z, Camera::DEFAULT_NEAR_CLIP + 100.f, 1e-3f);
    EXPECT_EQ(lines[0].color, (Color{1.f, 0.f, 0.f, 1.f}));
    // Drawn lines last for one frame, so they have to be read before this step.
    Step();
    EXPECT_TRUE(Runtime().Service<DebugDraw>().Lines().empty());
}
