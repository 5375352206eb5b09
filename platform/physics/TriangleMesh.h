// Triangles of a mesh collider with their Bullet bounding-volume tree, shared by a template and its clones.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector.h"

class btTriangleIndexVertexArray;
class btBvhTriangleMeshShape;

namespace Engine {

class TriangleMesh {
  public:
    // Three indices per triangle, each naming a vertex; throws std::invalid_argument otherwise.
    TriangleMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    TriangleMesh(const TriangleMesh&) = delete;
    TriangleMesh& operator=(const TriangleMesh&) = delete;
    ~TriangleMesh();

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    btBvhTriangleMeshShape& Shape() const { return *_shape; }

    // The first front face crossed by the segment from..to, in mesh space. Front faces wind
    // counter-clockwise seen from outside.
    bool Raycast(const Vector3& from, const Vector3& to, int& triangle) const;

  private:
    std::vector<Vector3> _vertices;
    std::vector<int> _indices;
    std::unique_ptr<btTriangleIndexVertexArray> _array;
    std::unique_ptr<btBvhTriangleMeshShape> _shape;
};

}  // namespace Engine
