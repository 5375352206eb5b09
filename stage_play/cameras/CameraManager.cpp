// The run's camera switch and shake.
#include "stage_play/cameras/CameraManager.h"

#include "platform/core/GameObject.h"

namespace Assets::MainGame::InGame::Cameras {

// Holds the run's cameras and selects the live one by switching their objects on and off.
// SetCameras has to come before Init, which makes camera 0 live and picks up the components that
// ShakeCamera needs.
void CameraManager::SetCameras(Engine::Camera* mainCamera, Engine::Camera* uiCamera,
                               const std::vector<Engine::VirtualCamera*>& virtualCameras) {
    _mainCamera = mainCamera;
    _uiCamera = uiCamera;
    _virtualCameras.assign(virtualCameras.begin(), virtualCameras.end());
}

void CameraManager::Init() {
    SwitchCamera(0);
    // Without a first camera the run camera handles stay empty, and ShakeCamera then does nothing
    // but stop the old tween.
    if (_virtualCameras.empty() || !_virtualCameras.front()) return;
    Engine::GameObject& first = _virtualCameras.front()->GetGameObject();
    _runCameraBody = first.GetComponent<Engine::CameraFollow>();
    _runCameraComposer = first.GetComponent<Engine::CameraAim>();
    _runCameraNoise = first.GetComponent<Engine::CameraNoise>();
}

void CameraManager::SwitchCamera(int id) {
    // With 4 cameras, -1 becomes 3, the last one; with an empty list it stays -1 and the loop has
    // nothing to do.
    if (id < 0) id = static_cast<int>(_virtualCameras.size()) - 1;
    for (std::size_t i = 0; i < _virtualCameras.size(); ++i) {
        if (_virtualCameras[i]) _virtualCameras[i]->GetGameObject().SetActive(static_cast<int>(i) == id);
    }
}

void CameraManager::ShakeCamera(float gain) {
    // The previous shake is stopped first, or two tweens would write the same gain.
    _shakeTween.Kill();
    Engine::CameraNoise* noise = _runCameraNoise.Get();
    if (noise == nullptr) return;
    noise->SetAmplitudeGain(gain);
    // The tween's callbacks hold a handle and test it, because they run in later frames when the
    // noise component may be gone.
    Engine::Handle<Engine::CameraNoise> target = noise;
    _shakeTween = Engine::Tween::To([target] { return target ? target->AmplitudeGain() : 0.f; },
                                    [target](float value) {
                                        if (target) target->SetAmplitudeGain(value);
                                    },
                                    0.f, SHAKE_SECONDS)
                      .SetLink(noise->GetGameObject());
}

void CameraManager::RemapReferences(const Engine::CloneMap& map) {
    _mainCamera.Remap(map);
    _uiCamera.Remap(map);
    for (auto& camera : _virtualCameras) camera.Remap(map);
    _runCameraBody.Remap(map);
    _runCameraComposer.Remap(map);
    _runCameraNoise.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Cameras
