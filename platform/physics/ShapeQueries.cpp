// Closed-form geometry shared by the collider shapes.
#include "platform/physics/ShapeQueries.h"

#include <algorithm>
#include <cmath>

namespace Engine::ShapeQueries {

// Solves ray entry and nearest-point questions with plain vector algebra, keeping no state. The
// ray functions put the ray into a quadratic and take its smaller root, the entry point. They
// write the distance only on success and expect a unit direction. The nearest-point functions
// project onto an edge or face and limit the result to the shape.
bool RayEntersSphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius,
                     float& distance) {
    const Vector3 offset = origin - center;
    const float c = glm::dot(offset, offset) - radius * radius;
    if (c < 0.f) return false;
    const float b = glm::dot(offset, direction);
    if (b > 0.f) return false;
    const float discriminant = b * b - c;
    if (discriminant < 0.f) return false;
    distance = -b - std::sqrt(discriminant);
    return true;
}

bool RayEntersCylinderSide(const Vector3& origin, const Vector3& direction, const Vector3& a,
                           const Vector3& b, float radius, float& distance) {
    const Vector3 axis = b - a;
    const float length = glm::length(axis);
    if (length <= 0.f) return false;
    const Vector3 unitAxis = axis / length;
    const Vector3 offset = origin - a;
    // Removing the axial part of the direction and offset leaves a circle test in the plane across
    // the axis. The root t still measures distance along the full ray.
    const Vector3 across = direction - unitAxis * glm::dot(direction, unitAxis);
    const Vector3 offsetAcross = offset - unitAxis * glm::dot(offset, unitAxis);
    const float qa = glm::dot(across, across);
    const float qc = glm::dot(offsetAcross, offsetAcross) - radius * radius;
    // Parallel to the axis, or starting within the infinite cylinder: only the caps can be entered.
    if (qa < 1e-12f || qc < 0.f) return false;
    const float qb = glm::dot(offsetAcross, across);
    const float discriminant = qb * qb - qa * qc;
    if (qb > 0.f || discriminant < 0.f) return false;
    // For a radius 1 cylinder from (0,0,0) to (0,2,0), a ray from (-3,1,0) along +x has qa 1, qb
    // -3 and qc 8, so t is 2. The hit lies 1 along the axis, inside the length of 2.
    const float t = (-qb - std::sqrt(discriminant)) / qa;
    const float along = glm::dot(offset + direction * t, unitAxis);
    if (along < 0.f || along > length) return false;
    distance = t;
    return true;
}

Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Both ends coincide, and dividing by the length would fail.
    if (lengthSquared <= 0.f) return a;
    const float t = glm::clamp(glm::dot(point - a, ab) / lengthSquared, 0.f, 1.f);
    return a + ab * t;
}

Vector3 ClosestPointOnTriangle(const Vector3& point, const Vector3& a, const Vector3& b, const Vector3& c) {
    // Voronoi regions of the vertices, then the edges, then the face.
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 ap = point - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    if (d1 <= 0.f && d2 <= 0.f) return a;
    const Vector3 bp = point - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0.f && d4 <= d3) return b;
    // vc, vb and va are unnormalised barycentric weights of c, b and a. One that is not positive
    // puts the point's projection on or beyond the opposite edge.
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 equals the squared length of ab. With a (0,0,0), b (4,0,0) and point (1,-1,0), d1 is
    // 4 and d3 is -12, giving 4/16 and the nearest point (1,0,0).
    if (vc <= 0.f && d1 >= 0.f && d3 <= 0.f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = point - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0.f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.f && d2 >= 0.f && d6 <= 0.f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.f && (d4 - d3) >= 0.f && (d5 - d6) >= 0.f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = va + vb + vc;
    // Guards the division for a triangle without area.
    if (denominator == 0.f) return a;
    return a + ab * (vb / denominator) + ac * (vc / denominator);
}

float MaxAbs(const Vector3& v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace Engine::ShapeQueries
