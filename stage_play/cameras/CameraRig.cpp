// The run's camera rig.
#include "stage_play/cameras/CameraRig.h"

#include <stdexcept>
#include <string>

#include "platform/camera/CameraBrain.h"
#include "platform/core/GameObject.h"

namespace Assets::MainGame::InGame::Cameras {

namespace {

// Builds the camera objects of a run under one root and hands them to a CameraManager.
// VirtualCameraAt gives each virtual camera its follow, aim and noise components on the same
// object, which is where CameraManager::Init looks for them. Build fixes the list order that
// SwitchCamera's ids rely on: run cameras from 0 up, then the goal camera.
Engine::VirtualCamera& VirtualCameraAt(Engine::Transform& parent, const std::string& name,
                                       Engine::Transform& target, const Engine::Vector3& offset,
                                       const Engine::Vector3& aim) {
    Engine::GameObject& object = Engine::GameObject::Create(name, parent);
    auto& camera = object.AddComponent<Engine::VirtualCamera>();
    auto& follow = object.AddComponent<Engine::CameraFollow>();
    follow.SetTarget(&target);
    follow.SetOffset(offset);
    follow.SetDamping({0.3f, 0.4f, 0.2f});
    auto& look = object.AddComponent<Engine::CameraAim>();
    look.SetTarget(&target);
    look.SetTrackedOffset(aim);
    look.SetDamping(0.2f);
    auto& noise = object.AddComponent<Engine::CameraNoise>();
    noise.SetPositionAmplitude(CameraRig::SHAKE_AMPLITUDE);
    noise.SetFrequency(12.f);
    // Silent from the start; ShakeCamera raises the gain and lets it fall back to 0.
    noise.SetAmplitudeGain(0.f);
    return camera;
}

}  // namespace

CameraManager& CameraRig::Build(Engine::Transform& target, int runCameraCount) {
    // With no run camera, the goal camera would land at index 0 and start the run.
    if (runCameraCount < 1) throw std::invalid_argument("the camera rig needs at least one run camera");
    Engine::GameObject& root = Engine::GameObject::Create("CameraManager");
    auto& manager = root.AddComponent<CameraManager>();
    Engine::GameObject& main = Engine::GameObject::Create("MainCamera", root.GetTransform());
    auto& camera = main.AddComponent<Engine::Camera>();
    camera.SetMain(true);
    main.AddComponent<Engine::CameraBrain>();
    std::vector<Engine::VirtualCamera*> cameras;
    for (int i = 0; i < runCameraCount; ++i) {
        // Camera 0 sits at RUN_OFFSET itself; camera 2 gets (0, 6.5 + 2 * 3, -8 - 2 * 3) = (0,
        // 12.5, -14).
        const Engine::Vector3 offset = RUN_OFFSET + RUN_OFFSET_STEP * static_cast<float>(i);
        // Aimed well ahead, a little higher for taller towers.
        const Engine::Vector3 aim{0.f, 1.f + static_cast<float>(i), 10.f};
        cameras.push_back(
            &VirtualCameraAt(root.GetTransform(), "RunCamera" + std::to_string(i), target, offset, aim));
    }
    // Must stay the last entry, because the driver reaches it with SwitchCamera(-1).
    cameras.push_back(&VirtualCameraAt(root.GetTransform(), "GoalCamera", target, GOAL_OFFSET, GOAL_AIM));
    manager.SetCameras(&camera, nullptr, cameras);
    return manager;
}

}  // namespace Assets::MainGame::InGame::Cameras
