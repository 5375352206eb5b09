// The keyed local position, rotation and scale of one object under an animator, by its path.
#pragma once

#include <string>

#include "platform/animation/KeyframeTrack.h"

namespace Engine {

class Transform;

class TransformCurve {
  public:
    // A path of child names separated by '/'; empty means the animator's own object.
    explicit TransformCurve(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    KeyframeTrack<Vector3>& Position() { return _position; }
    KeyframeTrack<Quaternion>& Rotation() { return _rotation; }
    KeyframeTrack<Vector3>& Scale() { return _scale; }
    const KeyframeTrack<Vector3>& Position() const { return _position; }
    const KeyframeTrack<Quaternion>& Rotation() const { return _rotation; }
    const KeyframeTrack<Vector3>& Scale() const { return _scale; }

    // Poses the target at time; weight below 1 moves it only that part of the way from its pose now.
    // Channels without keys are left alone.
    void Apply(Transform& target, float time, float weight = 1.f) const;

  private:
    std::string _path;
    KeyframeTrack<Vector3> _position;
    KeyframeTrack<Quaternion> _rotation;
    KeyframeTrack<Vector3> _scale;
};

}  // namespace Engine
