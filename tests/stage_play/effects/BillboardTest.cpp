// Billboards turn to the main camera and scale with the distance to it.
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "stage_play/effects/Billboard.h"
#include "support/RuntimeFixture.h"
#include "support/VectorMatchers.h"

using namespace Engine;
using Assets::MainGame::InGame::Effects::Billboard;

// Places a label and a main camera, runs one frame and compares the label's rotation or scale with
// what its mode should give. The camera belongs to the fixture, and a test that needs it elsewhere
// moves or turns it before that frame.
class Billboards : public RuntimeFixture {
  protected:
    // The camera member is declared further down but is already set here, because member
    // initialisers run before the constructor's body.
    Billboards() { camera.AddComponent<Camera>().SetMain(true); }

    Billboard& Make(Billboard::Mode mode, const Vector3& position) {
        GameObject& object = GameObject::Create("Label");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Billboard>(mode);
    }

    GameObject& camera = GameObject::Create("Camera");
};

TEST_F(Billboards, LookingAtTheCameraWithXFrozenStaysUpright) {
    camera.GetTransform().SetPosition({0.f, 20.f, -10.f});
    Billboard& board = Make(Billboard::Mode::LookAtCameraPosition, {0.f, 0.f, 0.f});
    // The camera is 20 up and 10 behind, so a free label would tilt steeply. With X frozen, just
    // the level direction counts, and forward points away from the camera.
    board.SetFreezeAxes(true, false);
    Step();
    const Transform& transform = board.GetTransform();
    ExpectNear(transform.Up(), VECTOR3_UP);
    ExpectNear(transform.Forward(), VECTOR3_FORWARD);
}

TEST_F(Billboards, CopiesTheCameraRotationInEqualMode) {
    camera.GetTransform().SetRotation(Rotation::Euler(30.f, 45.f, 0.f));
    Billboard& board = Make(Billboard::Mode::EqualCameraRotation, {3.f, 0.f, 0.f});
    Step();
    ExpectNear(board.GetTransform().Rotation(), camera.GetTransform().Rotation());
}

TEST_F(Billboards, ScaleHalfWayAtHalfTheDistanceRange) {
    struct Case {
        float distance;
        float scale;
    };
    // Defaults: own scale 2 at 1 unit and closer, (10, 10, 10) at 10 units and beyond.
    for (const Case c : {Case{5.5f, 6.f}, Case{0.5f, 2.f}, Case{30.f, 10.f}}) {
        // The camera is not moved, so z is the distance. At 5.5 the share is (5.5 - 1) / (10 - 1)
        // = 0.5, and 2 + 0.5 * (10 - 2) = 6. The distances 0.5 and 30 lie outside the range and
        // stop at its ends.
        Billboard& board = Make(Billboard::Mode::FreezeRotation, {0.f, 0.f, c.distance});
        board.GetTransform().SetLocalScale(Vector3{2.f});
        board.SetScaling(true, 1.f, 10.f, Vector3{10.f});
        Step();
        ExpectNear(board.GetTransform().LocalScale(), Vector3{c.scale});
        DestroyImmediate(&board.GetGameObject());
    }
}
