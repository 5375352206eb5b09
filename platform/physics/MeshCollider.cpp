// A mesh collider: a scaled instance of the shared Bullet triangle tree, and its queries.
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletDynamicsCommon.h>

#include <limits>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ShapeQueries.h"
#include "platform/physics/TriangleMesh.h"

namespace Engine {

namespace {

// Holds a shared, unchanging triangle mesh and answers shape, ray, nearest point and bounds
// queries for it under a given pose. The mesh stays in local space, and its vertices are offset by
// the collider's center and taken to world space as a query needs them. Ray casts go the other way
// first, bringing the ray into mesh space to find a triangle, then measure the hit in world space.
// Until a mesh is set the queries fall back to empty lists, no shape, no hit or the center point.
const std::vector<Vector3> NO_VERTICES;
const std::vector<int> NO_INDICES;

}  // namespace

MeshCollider::MeshCollider(std::vector<Vector3> vertices, std::vector<int> indices)
    : _mesh(std::make_shared<const TriangleMesh>(std::move(vertices), std::move(indices))) {}

// Replaces the mesh instead of changing it, since clones may share the old one. If building the
// new mesh throws, the old one stays in place and the shape is not marked as changed.
void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    _mesh = std::make_shared<const TriangleMesh>(std::move(vertices), std::move(indices));
    ShapeChanged();
}

const std::vector<Vector3>& MeshCollider::Vertices() const {
    return _mesh != nullptr ? _mesh->Vertices() : NO_VERTICES;
}

const std::vector<int>& MeshCollider::Indices() const {
    return _mesh != nullptr ? _mesh->Indices() : NO_INDICES;
}

std::unique_ptr<ColliderShape> MeshCollider::BuildShape(const Vector3& scale) const {
    if (_mesh == nullptr) return nullptr;
    auto scaled =
        std::make_unique<btScaledBvhTriangleMeshShape>(&_mesh->Shape(), BulletMath::ToBullet(scale));
    // The scaled shape only points at the mesh's triangle tree, so the mesh is handed over along
    // with it.
    return std::make_unique<ColliderShape>(std::move(scaled), _mesh);
}

bool MeshCollider::RaycastShape(const ColliderPose& pose, const Vector3& origin, const Vector3& direction,
                                float maxDistance, RaycastHit& hit) const {
    // The ray is divided by the scale below, so an axis flattened to almost nothing counts as a
    // miss.
    if (_mesh == nullptr || glm::any(glm::lessThan(glm::abs(pose.scale), Vector3(1e-6f)))) return false;
    const Vector3 center = pose.ToWorld(Center());
    const Quaternion toLocal = glm::conjugate(pose.rotation);
    // Undoes position, rotation and scale in that order. Unrotated, with the center at x = 10 and
    // a scale of 2, world x = 14 becomes (14 - 10) / 2 = 2.
    const auto toMesh = [&](const Vector3& world) { return (toLocal * (world - center)) / pose.scale; };
    int triangle = -1;
    // The far end is a real point, so maxDistance must be finite here; PhysicsWorld caps it before
    // calling.
    if (!_mesh->Raycast(toMesh(origin), toMesh(origin + direction * maxDistance), triangle)) return false;
    // Bullet's fraction of a long ray is coarse; the plane of the triangle found gives the exact distance.
    const auto& indices = _mesh->Indices();
    const auto& vertices = _mesh->Vertices();
    const std::size_t first = 3 * static_cast<std::size_t>(triangle);
    const Vector3 a = pose.ToWorld(Center() + vertices[indices[first]]);
    const Vector3 b = pose.ToWorld(Center() + vertices[indices[first + 1]]);
    const Vector3 c = pose.ToWorld(Center() + vertices[indices[first + 2]]);
    Vector3 normal = glm::cross(b - a, c - a);
    const float normalLength = glm::length(normal);
    const float approach = glm::dot(direction, normal);
    // A triangle without area has no normal, and a ray parallel to the plane would divide by zero.
    if (normalLength <= 0.f || approach == 0.f) return false;
    // The length of the normal cancels out: from the origin along +z to a plane at z = 5, with a
    // normal of length n, this is 5n / n = 5.
    const float distance = glm::dot(a - origin, normal) / approach;
    if (distance < 0.f || distance > maxDistance) return false;
    // A mirroring scale turns the winding over; the face met is the one facing the ray.
    normal /= normalLength;
    if (glm::dot(normal, direction) > 0.f) normal = -normal;
    hit.distance = distance;
    hit.point = origin + direction * distance;
    hit.normal = normal;
    return true;
}

// Tests the triangles one after another, so the cost grows with the size of the mesh.
Vector3 MeshCollider::ClosestPointShape(const ColliderPose& pose, const Vector3& point) const {
    if (_mesh == nullptr) return pose.ToWorld(Center());
    const auto& indices = _mesh->Indices();
    const auto& vertices = _mesh->Vertices();
    Vector3 best = point;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 candidate =
            ShapeQueries::ClosestPointOnTriangle(point, pose.ToWorld(Center() + vertices[indices[i]]),
                                                 pose.ToWorld(Center() + vertices[indices[i + 1]]),
                                                 pose.ToWorld(Center() + vertices[indices[i + 2]]));
        const Vector3 offset = candidate - point;
        // Squared distances rank the same as plain ones and save the square root.
        const float distance = glm::dot(offset, offset);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

Engine::Bounds MeshCollider::BoundsShape(const ColliderPose& pose) const {
    if (_mesh == nullptr) return Engine::Bounds::AtPoint(pose.ToWorld(Center()));
    // Starts from a vertex, so the box does not stretch to a point the mesh never reaches.
    Engine::Bounds bounds = Engine::Bounds::AtPoint(pose.ToWorld(Center() + _mesh->Vertices().front()));
    for (const Vector3& vertex : _mesh->Vertices()) bounds.Encapsulate(pose.ToWorld(Center() + vertex));
    return bounds;
}

}  // namespace Engine
