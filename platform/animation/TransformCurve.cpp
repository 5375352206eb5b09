// Applying a transform curve's sample to its target.
#include "platform/animation/TransformCurve.h"

#include "platform/core/Transform.h"

namespace Engine {

// Samples each channel that has keys and writes the result to the target's local pose, either
// directly or blended from the pose it has now. Channels without keys must be skipped, because
// Sample throws on an empty track.
void TransformCurve::Apply(Transform& target, float time, float weight) const {
    const bool full = weight >= 1.f;
    if (!_position.Empty()) {
        const Vector3 value = _position.Sample(time);
        // With weight 0.25, a coordinate at 0 and a sample of 8 give 2; a second call would start
        // from that 2.
        target.SetLocalPosition(full ? value
                                     : KeyframeTrack<Vector3>::Blend(target.LocalPosition(), value, weight));
    }
    if (!_rotation.Empty()) {
        const Quaternion value = _rotation.Sample(time);
        target.SetLocalRotation(
            full ? value : KeyframeTrack<Quaternion>::Blend(target.LocalRotation(), value, weight));
    }
    if (!_scale.Empty()) {
        const Vector3 value = _scale.Sample(time);
        target.SetLocalScale(full ? value
                                  : KeyframeTrack<Vector3>::Blend(target.LocalScale(), value, weight));
    }
}

}  // namespace Engine
