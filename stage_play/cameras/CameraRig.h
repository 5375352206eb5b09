// Builds the run's cameras by code: the main camera with its brain, one run camera per camera id of the
// tower's camera table (each further back as the tower grows) and the goal camera last.
#pragma once

#include "platform/core/Transform.h"
#include "stage_play/cameras/CameraManager.h"

namespace Assets::MainGame::InGame::Cameras {

class CameraRig {
  public:
    // Run camera i stands this much further back and higher than camera i - 1, right behind the runner and
    // high enough to look over the tower down the road.
    static constexpr Engine::Vector3 RUN_OFFSET{0.f, 6.5f, -8.f};
    static constexpr Engine::Vector3 RUN_OFFSET_STEP{0.f, 3.f, -3.f};
    // The goal camera looks down from high above the tower at the goal ground ahead, so that a tall
    // tower hides neither the giant nor the soldiers fighting it.
    static constexpr Engine::Vector3 GOAL_OFFSET{0.f, 24.f, -9.f};
    static constexpr Engine::Vector3 GOAL_AIM{0.f, 0.f, 16.f};
    static constexpr Engine::Vector3 SHAKE_AMPLITUDE{0.3f, 0.3f, 0.f};

    // runCameraCount run cameras (at least one) following target, then the goal camera; the manager
    // sits on a root object named "CameraManager".
    static CameraManager& Build(Engine::Transform& target, int runCameraCount);
};

}  // namespace Assets::MainGame::InGame::Cameras
