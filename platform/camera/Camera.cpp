// A rendering camera.
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"

namespace Engine {
namespace {

// Keeps points in the camera's plane finite.
float SafeDepth(float z) {
    constexpr float TINY = 1e-6f;
    if (std::abs(z) >= TINY) return z;
    // Keeps the sign, so a point just behind the plane stays on its own side.
    return z < 0.f ? -TINY : TINY;
}

}  // namespace

Camera* Camera::Main() {
    // With several cameras marked main, the one enabled earliest wins; disabled cameras are not in
    // the list.
    auto found = std::find_if(_live.begin(), _live.end(), [](const Camera* c) { return c->_main; });
    return found != _live.end() ? *found : nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated range so that NaN is rejected as well. At 180 degrees the tangent of
    // the half angle has no finite value.
    if (!(degrees > 0.f && degrees < 180.f)) {
        throw std::invalid_argument("a camera's field of view lies between 0 and 180 degrees");
    }
    _fieldOfView = degrees;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    if (!(nearPlane > 0.f && farPlane > nearPlane)) {
        throw std::invalid_argument("a camera's clip planes need 0 < near < far");
    }
    _near = nearPlane;
    _far = farPlane;
}

float Camera::Aspect() const {
    // Converted before dividing, as integer division would turn 1920 by 1080 into 1.
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Matrix4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Moves the camera to the origin first, then undoes its rotation. The transform's scale is
    // left out, so scaling the object does not distort the view.
    return glm::mat4_cast(glm::inverse(t.Rotation())) * glm::translate(Matrix4(1.f), -t.Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    // Left-handed to match z pointing forward, with depth running from -1 to 1.
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _near, _far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = GetTransform();
    const Vector3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    const float tanHalf = std::tan(glm::radians(_fieldOfView) / 2.f);
    const float depth = SafeDepth(local.z);
    // At 90 degrees tanHalf is 1, so a point 5 up and 10 ahead lands at y 0.75. The guarded depth
    // is used just for dividing; the returned z is the real one, negative behind the camera.
    return {0.5f + 0.5f * local.x / (depth * tanHalf * Aspect()), 0.5f + 0.5f * local.y / (depth * tanHalf),
            local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(Screen::Width()),
            viewport.y * static_cast<float>(Screen::Height()), viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform& t = GetTransform();
    const float tanHalf = std::tan(glm::radians(_fieldOfView) / 2.f);
    // Reverses WorldToViewportPoint: y 0.75 at distance 10 and 90 degrees gives 5 up again. At z 0
    // every viewport point collapses onto the camera's position.
    const Vector3 local{(viewport.x - 0.5f) * 2.f * viewport.z * tanHalf * Aspect(),
                        (viewport.y - 0.5f) * 2.f * viewport.z * tanHalf, viewport.z};
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(Screen::Width()),
                                 screen.y / static_cast<float>(Screen::Height()), screen.z});
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    // The near distance is kept above 0 by SetClipPlanes, so the two points differ and the
    // direction can be normalized.
    return {onNear, glm::normalize(onNear - GetTransform().Position())};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    return ViewportPointToRay(
        {screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height())});
}

void Camera::OnEnable() {
    // The list holds plain pointers, so OnDisable has to take this one out before the camera goes
    // away.
    _live.push_back(this);
}

void Camera::OnDisable() {
    std::erase(_live, this);
}

}  // namespace Engine
