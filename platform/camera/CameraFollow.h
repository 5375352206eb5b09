// The body of a virtual camera: keeps it at an offset from a target, optionally damped per axis.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace Engine {

// The frame the offset and the damping are measured in.
enum class FollowSpace {
    World,
    // The target's heading only: the camera swings round with it but stays level.
    TargetYaw,
    Target,
};

class CameraFollow : public Cloneable<CameraFollow, Component> {
  public:
    Transform* Target() const;
    void SetTarget(Transform* target);
    const Vector3& Offset() const { return _offset; }
    void SetOffset(const Vector3& offset) { _offset = offset; }
    // Seconds to close 99 % of the gap, per axis of the follow space; 0 is rigid.
    const Vector3& Damping() const { return _damping; }
    void SetDamping(const Vector3& seconds);
    FollowSpace Space() const { return _space; }
    void SetSpace(FollowSpace space) { _space = space; }

    // Where the camera stands this frame, moving from current; without damping when snap.
    Vector3 Place(const Vector3& current, float deltaTime, bool snap) const;

  private:
    Quaternion SpaceRotation(const Transform& target) const;

    Handle<GameObject> _target;
    Vector3 _offset{0.f, 2.f, -5.f};
    Vector3 _damping{0.f};
    FollowSpace _space = FollowSpace::TargetYaw;
};

}  // namespace Engine
