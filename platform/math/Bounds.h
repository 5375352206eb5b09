// An axis-aligned box in world space, such as a collider's bounds.
#pragma once

#include "platform/math/Vector.h"

namespace Engine {

struct Bounds {
    Vector3 min{0.f};
    Vector3 max{0.f};

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return (max - min) * 0.5f; }
    void Encapsulate(const Vector3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    // Empty bounds at a point, to grow with Encapsulate.
    static Bounds AtPoint(const Vector3& point) { return {point, point}; }
};

}  // namespace Engine
