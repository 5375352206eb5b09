// Keeps the run's virtual cameras and makes exactly one of them live: the start camera, the one for the
// runner's level, then the goal camera (the last); shakes the run camera through its noise.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraAim.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace Assets::MainGame::InGame::Cameras {

class CameraManager : public Engine::Cloneable<CameraManager, Engine::Component> {
  public:
    enum class CameraType : std::int32_t { RUN = 0, RESULT_RUN = 1, BOSS = 2 };

    static constexpr float SHAKE_SECONDS = 0.5f;

    // The run cameras in order: entry 0 starts the run, the last one films the goal.
    void SetCameras(Engine::Camera* mainCamera, Engine::Camera* uiCamera,
                    const std::vector<Engine::VirtualCamera*>& virtualCameras);

    Engine::Camera* MainCamera() const { return _mainCamera.Get(); }
    Engine::Camera* UICamera() const { return _uiCamera.Get(); }
    const std::vector<Engine::Handle<Engine::VirtualCamera>>& VirtualCameras() const {
        return _virtualCameras;
    }

    // Camera 0 only; takes its follow, aim and noise parts for the shake.
    void Init();
    // Camera id only; a negative id is the last camera, an id beyond the list leaves none live.
    void SwitchCamera(int id);
    // The run camera's noise starts at gain and dies down to 0.
    void ShakeCamera(float gain);

    Engine::CameraFollow* RunCameraBody() const { return _runCameraBody.Get(); }
    Engine::CameraAim* RunCameraComposer() const { return _runCameraComposer.Get(); }
    Engine::CameraNoise* RunCameraNoise() const { return _runCameraNoise.Get(); }

  protected:
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Handle<Engine::Camera> _mainCamera;
    Engine::Handle<Engine::Camera> _uiCamera;
    std::vector<Engine::Handle<Engine::VirtualCamera>> _virtualCameras;
    Engine::Handle<Engine::CameraFollow> _runCameraBody;
    Engine::Handle<Engine::CameraAim> _runCameraComposer;
    Engine::Handle<Engine::CameraNoise> _runCameraNoise;
    Engine::Tween _shakeTween;
};

}  // namespace Assets::MainGame::InGame::Cameras
