// Where a camera stands, where it looks and how wide it sees: what virtual cameras hand the brain.
#pragma once

#include "platform/math/Vector.h"

namespace Engine {

struct CameraState {
    Vector3 position{0.f};
    Quaternion rotation{1.f, 0.f, 0.f, 0.f};
    float fieldOfView = 60.f;

    // t in [0, 1]; rotations turn the short way.
    static CameraState Lerp(const CameraState& from, const CameraState& to, float t);
};

}  // namespace Engine
