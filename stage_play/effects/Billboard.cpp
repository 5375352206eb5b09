// Turning and scaling toward the main camera.
#include "stage_play/effects/Billboard.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"

namespace Assets::MainGame::InGame::Effects {

// Turns its object by the main camera's pose on each update, then, when scaling is on, resizes it
// by its distance to that camera. Start stores the local scale the resizing begins from, so that
// scale has to be set before then. Without a main camera neither happens.
void Billboard::SetScaling(bool scaling, float minDistance, float maxDistance,
                           const Engine::Vector3& maxScale) {
    _scaling = scaling;
    _minDistance = minDistance;
    _maxDistance = maxDistance;
    _maxScale = maxScale;
}

void Billboard::Start() {
    _defaultScale = GetTransform().LocalScale();
}

void Billboard::Update() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;
    const Engine::Transform& view = camera->GetTransform();
    Engine::Transform& own = GetTransform();
    if (_mode == Mode::EqualCameraRotation) {
        own.SetRotation(view.Rotation());
    } else if (_mode == Mode::LookAtCameraPosition) {
        Engine::Vector3 away = own.Position() - view.Position();
        if (_freezeAxisY) away.x = 0.f;
        if (_freezeAxisX) away.y = 0.f;
        // The direction runs from camera to object; below a length of 0.00001 it is too short to
        // normalize, so the rotation falls back to identity.
        own.SetRotation(glm::dot(away, away) < 1e-10f ? Engine::QUATERNION_IDENTITY
                                                      : Engine::Rotation::LookRotation(glm::normalize(away)));
    }
    if (!_scaling) return;
    const float distance = glm::distance(own.Position(), view.Position());
    const float span = _maxDistance - _minDistance;
    // With limits 1 and 10, a distance of 5.5 gives 0.5, halfway between the stored and the
    // maximum scale. An empty or reversed range gives 0, which avoids dividing by zero.
    const float t =
        span > 0.f
            ? std::clamp((std::clamp(distance, _minDistance, _maxDistance) - _minDistance) / span, 0.f, 1.f)
            : 0.f;
    own.SetLocalScale(_defaultScale + (_maxScale - _defaultScale) * t);
}

}  // namespace Assets::MainGame::InGame::Effects
