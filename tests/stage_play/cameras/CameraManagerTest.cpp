// The run's camera switch: one live camera at a time, the last one for the goal, and the shake.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "stage_play/cameras/CameraManager.h"
#include "stage_play/cameras/CameraRig.h"
#include "support/RuntimeFixture.h"

using namespace Engine;
using Assets::MainGame::InGame::Cameras::CameraManager;
using Assets::MainGame::InGame::Cameras::CameraRig;

// Builds a rig of four run cameras plus a goal camera and drives its manager through start,
// switching and shaking. Which camera is live is read from the active flags of the camera objects,
// in list order with the goal camera last. Each test calls Init first, since that picks the start
// camera whose noise the shake then drives.
class CameraManagers : public RuntimeFixture {
  protected:
    // Four run cameras and the goal camera.
    CameraManager& manager = CameraRig::Build(GameObject::Create("Runner").GetTransform(), 4);

    std::vector<bool> Live() const {
        std::vector<bool> live;
        for (const auto& camera : manager.VirtualCameras())
            live.push_back(camera->GetGameObject().ActiveSelf());
        return live;
    }
};

TEST_F(CameraManagers, InitLeavesTheStartCameraAloneLiveAndTakesItsParts) {
    manager.Init();
    EXPECT_EQ(Live(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_NE(manager.RunCameraBody(), nullptr);
    EXPECT_NE(manager.RunCameraComposer(), nullptr);
    EXPECT_NE(manager.RunCameraNoise(), nullptr);
    // The flags are right straight after Init, while the best camera is asked for after two frames
    // have run.
    Step(2);
    EXPECT_EQ(VirtualCamera::Best(), manager.VirtualCameras()[0].Get());
}

TEST_F(CameraManagers, SwitchTakesTheIdTheLastForNegativeAndNoneBeyondTheList) {
    manager.Init();
    struct Case {
        int id;
        std::vector<bool> live;
    };
    // The cases run in order on one manager, so the last one also shows that a camera can come
    // back after id 7 has switched them all off.
    const Case cases[] = {
        {2, {false, false, true, false, false}},
        {-1, {false, false, false, false, true}},
        {7, {false, false, false, false, false}},
        {0, {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        manager.SwitchCamera(c.id);
        EXPECT_EQ(Live(), c.live) << "id " << c.id;
    }
    EXPECT_EQ(manager.VirtualCameras().back()->GetGameObject().Name(), "GoalCamera");
}

TEST_F(CameraManagers, ShakeDiesDownToStillnessInHalfASecondAndRestartsOnANewShake) {
    manager.Init();
    manager.ShakeCamera(2.f);
    CameraNoise& noise = *manager.RunCameraNoise();
    EXPECT_FLOAT_EQ(noise.AmplitudeGain(), 2.f);
    Step(12);
    const float midway = noise.AmplitudeGain();
    EXPECT_GT(midway, 0.f);
    EXPECT_LT(midway, 2.f);
    // The first shake is still dying down here. The new strength replaces what is left of it and
    // is not added to it.
    manager.ShakeCamera(1.f);
    EXPECT_FLOAT_EQ(noise.AmplitudeGain(), 1.f);
    // Counted from the second shake, which has its full time to fade.
    Step(31);
    EXPECT_FLOAT_EQ(noise.AmplitudeGain(), 0.f);
}

TEST(CameraRigs, RefuseARigWithoutRunCameras) {
    Runtime runtime;
    EXPECT_THROW(CameraRig::Build(GameObject::Create("Runner").GetTransform(), 0), std::invalid_argument);
}
