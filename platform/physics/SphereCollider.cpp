// A sphere collider: its Bullet sphere and closed-form ray, nearest-point and bounds queries.
#include "platform/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/ShapeQueries.h"

namespace Engine {

namespace {

// Answers ray, nearest-point and bounds queries from the centre and radius, and builds the
// matching Bullet sphere. Each of them scales the radius by the largest absolute scale component,
// so the sphere stays round under uneven scale. This minimum applies only to the Bullet shape; the
// queries use the scaled radius as it is, even zero.
constexpr float MIN_RADIUS = 1e-4f;

void CheckRadius(float radius) {
    if (radius < 0.f) throw std::invalid_argument("a sphere radius cannot be negative");
}

}  // namespace

SphereCollider::SphereCollider(float radius) : SphereCollider(VECTOR3_ZERO, radius) {}

SphereCollider::SphereCollider(const Vector3& center, float radius) : Cloneable(center), _radius(radius) {
    CheckRadius(radius);
}

void SphereCollider::SetRadius(float radius) {
    // Checked before storing, so a refused radius leaves the collider unchanged.
    CheckRadius(radius);
    _radius = radius;
    ShapeChanged();
}

std::unique_ptr<ColliderShape> SphereCollider::BuildShape(const Vector3& scale) const {
    // A radius of 0.5 under scale (-2, 1, 1) becomes 1; the sign of a mirrored scale is dropped.
    const float radius = std::max(_radius * ShapeQueries::MaxAbs(scale), MIN_RADIUS);
    return std::make_unique<ColliderShape>(std::make_unique<btSphereShape>(radius));
}

bool SphereCollider::RaycastShape(const ColliderPose& pose, const Vector3& origin, const Vector3& direction,
                                  float maxDistance, RaycastHit& hit) const {
    const Vector3 center = pose.ToWorld(Center());
    const float radius = _radius * ShapeQueries::MaxAbs(pose.scale);
    float distance = 0.f;
    // A hit exactly at maxDistance counts, and a miss leaves hit untouched.
    if (!ShapeQueries::RayEntersSphere(origin, direction, center, radius, distance) ||
        distance > maxDistance) {
        return false;
    }
    hit.distance = distance;
    hit.point = origin + direction * distance;
    // A zero radius would divide by zero, so the normal faces back along the ray.
    hit.normal = radius > 0.f ? (hit.point - center) / radius : -direction;
    return true;
}

Vector3 SphereCollider::ClosestPointShape(const ColliderPose& pose, const Vector3& point) const {
    const Vector3 center = pose.ToWorld(Center());
    const float radius = _radius * ShapeQueries::MaxAbs(pose.scale);
    const Vector3 offset = point - center;
    const float distance = glm::length(offset);
    // Points inside or on the sphere are their own nearest point. This also catches a point at the
    // centre, where the division below would fail.
    if (distance <= radius) return point;
    return center + offset * (radius / distance);
}

Engine::Bounds SphereCollider::BoundsShape(const ColliderPose& pose) const {
    const Vector3 center = pose.ToWorld(Center());
    // Rotation cannot change a sphere's extents, so only the centre and scaled radius matter.
    const Vector3 extents(_radius * ShapeQueries::MaxAbs(pose.scale));
    return {center - extents, center + extents};
}

}  // namespace Engine
