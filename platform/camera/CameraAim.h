// The aim of a virtual camera: turns it to look at a point on its target, optionally damped.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace Engine {

class CameraAim : public Cloneable<CameraAim, Component> {
  public:
    Transform* Target() const;
    void SetTarget(Transform* target);
    // In the target's own frame: a point above the feet, say.
    const Vector3& TrackedOffset() const { return _trackedOffset; }
    void SetTrackedOffset(const Vector3& offset) { _trackedOffset = offset; }
    // Seconds to turn 99 % of the way; 0 is rigid.
    float Damping() const { return _damping; }
    void SetDamping(float seconds);

    // The camera's rotation this frame from where it stands; without damping when snap.
    Quaternion Aim(const Vector3& cameraPosition, const Quaternion& current, float deltaTime,
                   bool snap) const;

  private:
    Handle<GameObject> _target;
    Vector3 _trackedOffset{0.f};
    float _damping = 0.f;
};

}  // namespace Engine
