// The road's small geometric formulas.
#include "stage_construction/road/RoadGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Assets::MainGame::InGame::Stages {

using Engine::Vector3;

// Offers two stateless formulas, with separate handling for input that would otherwise divide by
// zero. The ratio compares straight-line distances: 3 from the start and 1 from the end gives
// 0.75, and coinciding points give 0.
float RoadGeometry::DistanceRatio(const Vector3& p, const Vector3& start, const Vector3& end) {
    const float fromStart = glm::length(p - start);
    const float toEnd = glm::length(end - p);
    const float total = fromStart + toEnd;
    return total > 0.f ? fromStart / total : 0.f;
}

Vector3 RoadGeometry::SlerpVector(const Vector3& a, const Vector3& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A vector near zero length has no direction to turn from, so the blend is linear.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return a + (b - a) * t;
    const Vector3 fromDir = a / lengthA;
    const Vector3 toDir = b / lengthB;
    const float cosine = std::clamp(glm::dot(fromDir, toDir), -1.f, 1.f);
    // Removing the part along fromDir leaves a perpendicular; once normalized, the cosine and sine
    // blend below keeps unit length.
    Vector3 across = toDir - fromDir * cosine;
    const float acrossLength = glm::length(across);
    if (acrossLength < 1e-6f) {
        if (cosine > 0.f) return a + (b - a) * t;
        // Opposite directions: any perpendicular plane will do; prefer turning about the up axis.
        across = glm::cross(Vector3(0.f, 1.f, 0.f), fromDir);
        // The up axis gives no perpendicular when fromDir is itself vertical, so the right axis is
        // used.
        if (glm::length(across) < 1e-6f) across = glm::cross(Vector3(1.f, 0.f, 0.f), fromDir);
        across = glm::normalize(across);
    } else {
        across /= acrossLength;
    }
    const float angle = std::acos(cosine) * t;
    const Vector3 direction = fromDir * std::cos(angle) + across * std::sin(angle);
    // Halfway from (0, 0, 2) to (4, 0, 0) the turn is 45 degrees and the length 3, giving about
    // (2.12, 0, 2.12).
    return direction * (lengthA + (lengthB - lengthA) * t);
}

}  // namespace Assets::MainGame::InGame::Stages
