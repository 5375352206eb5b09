// Triangles of a mesh collider with their Bullet bounding-volume tree.
#include "platform/physics/TriangleMesh.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <stdexcept>
#include <string>

#include "platform/physics/BulletMath.h"

namespace Engine {

namespace {

// Keeps the nearest front-face hit; Bullet shortens the ray to it as the tree is walked.
class NearestTriangle : public btTriangleRaycastCallback {
  public:
    // Backface filtering makes Bullet skip triangles that face away from the ray's start, so a ray
    // from inside a closed mesh passes out without a hit.
    NearestTriangle(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    // Fraction runs from 0 at the ray's start to 1 at its end. The returned value becomes the new
    // limit: after a hit at 0.6, one at 0.4 replaces it and one at 0.8 is ignored. The mesh has a
    // single part, so the part number is not needed.
    btScalar reportHit(const btVector3&, btScalar fraction, int, int triangleIndex) override {
        if (fraction < m_hitFraction) {
            triangle = triangleIndex;
            return fraction;
        }
        return m_hitFraction;
    }

    // Stays -1 until a hit is reported, which is how Raycast recognises a miss.
    int triangle = -1;
};

}  // namespace

TriangleMesh::TriangleMesh(std::vector<Vector3> vertices, std::vector<int> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    if (_indices.empty() || _indices.size() % 3 != 0) {
        throw std::invalid_argument(
            "a mesh collider needs three indices per triangle and at least one triangle");
    }
    // Bullet reads vertices straight through these indices, so each one is checked before the tree
    // is built.
    for (int index : _indices) {
        if (index < 0 || index >= static_cast<int>(_vertices.size())) {
            throw std::invalid_argument("mesh index " + std::to_string(index) + " names no vertex");
        }
    }
    // Bullet gets pointers into _indices and _vertices, not copies. Both vectors must keep their
    // storage and contents for as long as the shape lives.
    btIndexedMesh part;
    part.m_numTriangles = TriangleCount();
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(_indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(_vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(_vertices.data());
    part.m_vertexStride = sizeof(Vector3);
    part.m_vertexType = PHY_FLOAT;
    part.m_indexType = PHY_INTEGER;
    _array = std::make_unique<btTriangleIndexVertexArray>();
    _array->addIndexedMesh(part, PHY_INTEGER);
    // The shape refers to _array without owning it. The members' declaration order destroys the
    // shape first, then the array, then the vectors.
    _shape = std::make_unique<btBvhTriangleMeshShape>(_array.get(), true);
}

// Defined here because the header only forward-declares the Bullet types that the unique_ptrs must
// delete.
TriangleMesh::~TriangleMesh() = default;

bool TriangleMesh::Raycast(const Vector3& from, const Vector3& to, int& triangle) const {
    const btVector3 start = BulletMath::ToBullet(from);
    const btVector3 end = BulletMath::ToBullet(to);
    NearestTriangle nearest(start, end);
    _shape->performRaycast(&nearest, start, end);
    // On a miss the caller's triangle is left untouched.
    if (nearest.triangle < 0) return false;
    triangle = nearest.triangle;
    return true;
}

}  // namespace Engine
