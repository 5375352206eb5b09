// The aim of a virtual camera.
#include "platform/camera/CameraAim.h"

#include <stdexcept>

#include "platform/camera/Damping.h"
#include "platform/math/Rotation.h"

namespace Engine {

// Turns a camera toward a point on its target. The target is held through its game object and
// looked up on each use, so Aim copes with there being none by returning the current rotation. Aim
// stores nothing: the caller passes in the present rotation and gets the next one back.
Transform* CameraAim::Target() const {
    GameObject* target = _target.Get();
    return target != nullptr ? &target->GetTransform() : nullptr;
}

void CameraAim::SetTarget(Transform* target) {
    _target = target != nullptr ? &target->GetGameObject() : nullptr;
}

void CameraAim::SetDamping(float seconds) {
    if (seconds < 0.f) throw std::invalid_argument("damping times must not be negative");
    _damping = seconds;
}

Quaternion CameraAim::Aim(const Vector3& cameraPosition, const Quaternion& current, float deltaTime,
                          bool snap) const {
    const Transform* target = Target();
    if (target == nullptr) return current;
    const Vector3 toTarget = target->TransformPoint(_trackedOffset) - cameraPosition;
    // This is a squared length, so the cutoff is a distance of 0.00001; a direction that short
    // cannot be normalized reliably.
    if (glm::dot(toTarget, toTarget) < 1e-10f) return current;
    const Quaternion goal = Rotation::LookRotation(glm::normalize(toTarget));
    if (snap) return goal;
    // Turns part of the way from the current rotation, by a share that depends on the damping time
    // and the frame's length.
    return Rotation::Slerp(current, goal, Damping::Fraction(_damping, deltaTime));
}

}  // namespace Engine
