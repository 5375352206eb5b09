// Closed-form geometry shared by the collider shapes: ray entry into a sphere, nearest points.
#pragma once

#include "platform/math/Vector.h"

namespace Engine::ShapeQueries {

// Distance along a unit direction to where the ray enters the sphere; false when the origin lies inside
// or the ray misses.
bool RayEntersSphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius,
                     float& distance);

// Distance along a unit direction to where the ray enters the side of a cylinder of the given radius
// around the segment from a to b (caps excluded); false when it misses or starts inside.
bool RayEntersCylinderSide(const Vector3& origin, const Vector3& direction, const Vector3& a,
                           const Vector3& b, float radius, float& distance);

Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& a, const Vector3& b);
Vector3 ClosestPointOnTriangle(const Vector3& point, const Vector3& a, const Vector3& b, const Vector3& c);

// The largest of the absolute components.
float MaxAbs(const Vector3& v);

}  // namespace Engine::ShapeQueries
