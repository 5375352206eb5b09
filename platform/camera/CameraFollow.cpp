// The body of a virtual camera.
#include "platform/camera/CameraFollow.h"

#include <cmath>
#include <stdexcept>

#include "platform/camera/Damping.h"
#include "platform/math/Rotation.h"

namespace Engine {

// Works out where a camera stands relative to its target. Place turns the offset by the frame
// SpaceRotation picks, adds it to the target's position, and closes part of the remaining gap.
// Without a target it returns the current position.
Transform* CameraFollow::Target() const {
    GameObject* target = _target.Get();
    return target != nullptr ? &target->GetTransform() : nullptr;
}

void CameraFollow::SetTarget(Transform* target) {
    _target = target != nullptr ? &target->GetGameObject() : nullptr;
}

void CameraFollow::SetDamping(const Vector3& seconds) {
    if (seconds.x < 0.f || seconds.y < 0.f || seconds.z < 0.f) {
        throw std::invalid_argument("damping times must not be negative");
    }
    _damping = seconds;
}

Vector3 CameraFollow::Place(const Vector3& current, float deltaTime, bool snap) const {
    const Transform* target = Target();
    if (target == nullptr) return current;
    const Quaternion space = SpaceRotation(*target);
    const Vector3 goal = target->Position() + space * _offset;
    if (snap) return goal;
    // Measured in the follow space so that each axis can have its own damping, then turned back
    // below. With 0.5 s of damping and a 0.25 s frame, 90 % of that axis's gap closes.
    const Vector3 gap = glm::inverse(space) * (goal - current);
    const Vector3 closed{gap.x * Damping::Fraction(_damping.x, deltaTime),
                         gap.y * Damping::Fraction(_damping.y, deltaTime),
                         gap.z * Damping::Fraction(_damping.z, deltaTime)};
    return current + space * closed;
}

Quaternion CameraFollow::SpaceRotation(const Transform& target) const {
    switch (_space) {
        case FollowSpace::World:
            return QUATERNION_IDENTITY;
        case FollowSpace::Target:
            return target.Rotation();
        case FollowSpace::TargetYaw: {
            const Vector3 forward = target.Forward();
            // Dropping y removes the pitch: a forward of (0.6, 0.8, 0) gives a level heading along
            // x.
            return Rotation::LookRotation({forward.x, 0.f, forward.z});
        }
    }
    throw std::out_of_range("unknown follow space");
}

}  // namespace Engine
