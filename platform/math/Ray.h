// A half-line from an origin along a unit direction, for camera picks and physics ray casts.
#pragma once

#include "platform/math/Vector.h"

namespace Engine {

struct Ray {
    Vector3 origin{0.f};
    Vector3 direction{0.f, 0.f, 1.f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
