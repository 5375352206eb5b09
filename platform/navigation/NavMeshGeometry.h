// World-space triangles gathered for a navigation build, each marked walkable or blocking.
#pragma once

#include <vector>

#include "platform/math/Vector.h"
#include "platform/render_state/Mesh.h"

namespace Engine {

class NavMeshGeometry {
  public:
    void AddMesh(const Mesh& mesh, const Matrix4& toWorld, bool walkable);
    // Three indices per triangle, facing along cross(b - a, c - a), as a mesh collider holds them.
    void AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                      const Matrix4& toWorld, bool walkable);
    // An axis box of the given space, made of its twelve outward-facing triangles.
    void AddBox(const Vector3& center, const Vector3& size, const Matrix4& toWorld, bool walkable);

    bool Empty() const { return _indices.empty(); }
    int VertexCount() const { return static_cast<int>(_vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    // x, y, z per vertex; three vertex indices per triangle.
    const std::vector<float>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<bool>& WalkableTriangles() const { return _walkable; }
    MeshBounds Bounds() const { return _bounds; }

  private:
    int AddVertex(const Vector3& point);
    // A mirroring placement turns the triangle over; it is stored facing the way it was meant.
    void AddTriangle(int a, int b, int c, bool mirrored, bool walkable);

    std::vector<float> _vertices;
    std::vector<int> _indices;
    std::vector<bool> _walkable;
    MeshBounds _bounds;
};

}  // namespace Engine
