// Where a collider's frame stands in the world: its object's world position, rotation and scale.
#pragma once

#include "platform/math/Vector.h"

namespace Engine {

struct ColliderPose {
    Vector3 position{0.f};
    Quaternion rotation{1.f, 0.f, 0.f, 0.f};
    Vector3 scale{1.f};

    Vector3 ToWorld(const Vector3& local) const { return position + rotation * (local * scale); }
};

}  // namespace Engine
