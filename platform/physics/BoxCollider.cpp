// A box collider: its Bullet box and closed-form ray, nearest-point and bounds queries.
#include "platform/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderShape.h"

namespace Engine {

namespace {

// Bullet keeps a box's margin inside its extents; thin boxes need a thinner one.
constexpr float DEFAULT_MARGIN = 0.04f;
// A size of zero is allowed, so BuildShape uses this floor to give Bullet a box with some
// thickness. The closed-form queries use the true size.
constexpr float MIN_HALF_EXTENT = 1e-4f;

void CheckSize(const Vector3& size) {
    if (size.x < 0.f || size.y < 0.f || size.z < 0.f)
        throw std::invalid_argument("a box size cannot be negative");
}

}  // namespace

BoxCollider::BoxCollider(const Vector3& size) : BoxCollider(VECTOR3_ZERO, size) {}

BoxCollider::BoxCollider(const Vector3& center, const Vector3& size) : Cloneable(center), _size(size) {
    CheckSize(size);
}

void BoxCollider::SetSize(const Vector3& size) {
    // Checked before the assignment, so a refused size leaves the collider as it was.
    CheckSize(size);
    _size = size;
    ShapeChanged();
}

Vector3 BoxCollider::HalfExtents(const ColliderPose& pose) const {
    // The absolute value keeps extents positive under a mirroring scale: size 2 with scale -3
    // gives 3.
    return _size * 0.5f * glm::abs(pose.scale);
}

std::unique_ptr<ColliderShape> BoxCollider::BuildShape(const Vector3& scale) const {
    const Vector3 half = glm::max(_size * 0.5f * glm::abs(scale), Vector3(MIN_HALF_EXTENT));
    auto box = std::make_unique<btBoxShape>(BulletMath::ToBullet(half));
    // The margin shrinks with the thinnest side: a smallest half extent of 0.05 gives 0.01, while
    // from 0.2 upward the default of 0.04 holds.
    box->setMargin(std::min(DEFAULT_MARGIN, 0.2f * std::min({half.x, half.y, half.z})));
    return std::make_unique<ColliderShape>(std::move(box));
}

// Turns the ray into the box's frame, where the faces are aligned with the axes. Scale is already
// in the half extents, so distances stay in world units. The direction must have unit length for
// hit.distance to be a true distance. A ray starting inside reports no hit.
bool BoxCollider::RaycastShape(const ColliderPose& pose, const Vector3& origin, const Vector3& direction,
                               float maxDistance, RaycastHit& hit) const {
    const Vector3 half = HalfExtents(pose);
    const Quaternion toLocal = glm::conjugate(pose.rotation);
    const Vector3 start = toLocal * (origin - pose.ToWorld(Center()));
    const Vector3 heading = toLocal * direction;
    // Slabs: the ray is inside the box between the latest entry and the earliest exit.
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, otherwise the axis sets no bound. This also avoids dividing by almost zero.
        if (std::abs(heading[axis]) < 1e-12f) {
            if (std::abs(start[axis]) > half[axis]) return false;
            continue;
        }
        // With a half extent of 1, a start of -5 and a heading of 1, the faces are met at 4 and 6.
        float near = (-half[axis] - start[axis]) / heading[axis];
        float far = (half[axis] - start[axis]) / heading[axis];
        // A negative heading meets the positive face first, so the two are put in order.
        if (near > far) std::swap(near, far);
        if (near > entry) {
            entry = near;
            entryAxis = axis;
        }
        exit = std::min(exit, far);
        if (entry > exit) return false;
    }
    // A negative entry means the origin is inside (or the box is behind).
    if (entryAxis < 0 || entry < 0.f || entry > maxDistance) return false;
    Vector3 normal(0.f);
    // The face that was hit looks against the ray: heading along positive x enters through the
    // negative x face.
    normal[entryAxis] = heading[entryAxis] > 0.f ? -1.f : 1.f;
    hit.distance = entry;
    hit.point = origin + direction * entry;
    hit.normal = pose.rotation * normal;
    return true;
}

Vector3 BoxCollider::ClosestPointShape(const ColliderPose& pose, const Vector3& point) const {
    const Vector3 half = HalfExtents(pose);
    const Vector3 center = pose.ToWorld(Center());
    const Vector3 local = glm::conjugate(pose.rotation) * (point - center);
    const Vector3 clamped = glm::clamp(local, -half, half);
    // A point inside is returned as given, free of rounding from the trip through local space.
    if (clamped == local) return point;
    return center + pose.rotation * clamped;
}

Engine::Bounds BoxCollider::BoundsShape(const ColliderPose& pose) const {
    const Vector3 half = HalfExtents(pose);
    const glm::mat3 rotation = glm::mat3_cast(pose.rotation);
    // The matrix columns are the box's axes in world space; summing their absolute parts gives the
    // tightest aligned box. Half extents of 1 turned 45 degrees about y reach about 1.41 along x
    // and z.
    const Vector3 extents =
        glm::abs(rotation[0]) * half.x + glm::abs(rotation[1]) * half.y + glm::abs(rotation[2]) * half.z;
    const Vector3 center = pose.ToWorld(Center());
    return {center - extents, center + extents};
}

}  // namespace Engine
