// A capsule collider: its Bullet capsule and closed-form ray, nearest-point and bounds queries.
#include "platform/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/ShapeQueries.h"

namespace Engine {

namespace {

// Treats a capsule as a line segment with a radius around it. Scaled turns the settings and a
// scale into those two lengths, which BuildShape hands to Bullet and WorldSegment places in the
// world. The ray, nearest-point and bounds queries work from that world segment alone and never
// touch the Bullet shape. Setters check a length before storing it, so a rejected value leaves the
// collider as it was.
constexpr float MIN_RADIUS = 1e-4f;

void CheckLength(float value, const char* what) {
    if (value < 0.f) throw std::invalid_argument(std::string("a capsule ") + what + " cannot be negative");
}

int AxisIndex(CapsuleCollider::Axis axis) {
    return static_cast<int>(axis);
}

}  // namespace

CapsuleCollider::CapsuleCollider(const Vector3& center, float radius, float height, Axis axis)
    : Cloneable(center), _radius(radius), _height(height), _axis(axis) {
    CheckLength(radius, "radius");
    CheckLength(height, "height");
}

void CapsuleCollider::SetRadius(float radius) {
    CheckLength(radius, "radius");
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    CheckLength(height, "height");
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
    _axis = axis;
    ShapeChanged();
}

void CapsuleCollider::Scaled(const Vector3& scale, float& radius, float& segmentLength) const {
    const Vector3 size = glm::abs(scale);
    const int along = AxisIndex(_axis);
    // The cross-section has to stay round, so the larger of the two sideways scales sets the
    // radius. For Y (1) the indices wrap to 2 and 0.
    const float across = std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
    radius = _radius * across;
    // Height includes both caps, so they come off after scaling. Radius 0.5 and height 2 leave a
    // segment of 1 at scale 1; at scale (2, 1, 1) the radius becomes 1 and the segment 0, a
    // sphere.
    segmentLength = std::max(0.f, _height * size[along] - 2.f * radius);
}

CapsuleCollider::Segment CapsuleCollider::WorldSegment(const ColliderPose& pose) const {
    float radius = 0.f;
    float length = 0.f;
    Scaled(pose.scale, radius, length);
    Vector3 axis(0.f);
    axis[AxisIndex(_axis)] = 1.f;
    const Vector3 center = pose.ToWorld(Center());
    // The length is scaled already, so the axis is only rotated; applying the pose's scale here
    // would count it twice.
    const Vector3 half = pose.rotation * axis * (length * 0.5f);
    return {center - half, center + half, radius};
}

std::unique_ptr<ColliderShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    float radius = 0.f;
    float length = 0.f;
    Scaled(scale, radius, length);
    // Only the Bullet shape gets this minimum; the queries below keep the true radius, even zero.
    radius = std::max(radius, MIN_RADIUS);
    std::unique_ptr<btCollisionShape> shape;
    switch (_axis) {
        case Axis::X:
            shape = std::make_unique<btCapsuleShapeX>(radius, length);
            break;
        case Axis::Y:
            shape = std::make_unique<btCapsuleShape>(radius, length);
            break;
        case Axis::Z:
            shape = std::make_unique<btCapsuleShapeZ>(radius, length);
            break;
    }
    return std::make_unique<ColliderShape>(std::move(shape));
}

bool CapsuleCollider::RaycastShape(const ColliderPose& pose, const Vector3& origin, const Vector3& direction,
                                   float maxDistance, RaycastHit& hit) const {
    const Segment segment = WorldSegment(pose);
    const Vector3 nearest = ShapeQueries::ClosestPointOnSegment(origin, segment.a, segment.b);
    // A start exactly on the surface is not inside and can still hit.
    if (glm::length(origin - nearest) < segment.radius) return false;
    // From outside, the capsule is entered where the first of its side and end spheres is entered.
    float best = maxDistance;
    bool found = false;
    float distance = 0.f;
    if (ShapeQueries::RayEntersCylinderSide(origin, direction, segment.a, segment.b, segment.radius,
                                            distance) &&
        distance <= best) {
        best = distance;
        found = true;
    }
    for (const Vector3& end : {segment.a, segment.b}) {
        // Each test can only shorten best, so the order of side and ends does not matter.
        if (ShapeQueries::RayEntersSphere(origin, direction, end, segment.radius, distance) &&
            distance <= best) {
            best = distance;
            found = true;
        }
    }
    if (!found) return false;
    hit.distance = best;
    hit.point = origin + direction * best;
    const Vector3 axisPoint = ShapeQueries::ClosestPointOnSegment(hit.point, segment.a, segment.b);
    // With no radius the hit point lies on the segment itself and gives no direction to normalize,
    // so the normal faces back along the ray.
    hit.normal = segment.radius > 0.f ? glm::normalize(hit.point - axisPoint) : -direction;
    return true;
}

Vector3 CapsuleCollider::ClosestPointShape(const ColliderPose& pose, const Vector3& point) const {
    const Segment segment = WorldSegment(pose);
    const Vector3 axisPoint = ShapeQueries::ClosestPointOnSegment(point, segment.a, segment.b);
    const Vector3 offset = point - axisPoint;
    const float distance = glm::length(offset);
    // Past this line distance is above a radius that is not negative, so the division is never by
    // zero.
    if (distance <= segment.radius) return point;
    return axisPoint + offset * (segment.radius / distance);
}

Engine::Bounds CapsuleCollider::BoundsShape(const ColliderPose& pose) const {
    const Segment segment = WorldSegment(pose);
    const Vector3 extents(segment.radius);
    return {glm::min(segment.a, segment.b) - extents, glm::max(segment.a, segment.b) + extents};
}

}  // namespace Engine
