// Triangle mesh data shared by renderers and navigation sources: vertices, normals, uvs, indices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

namespace Engine {

struct MeshBounds {
    Vector3 min{0.f};
    Vector3 max{0.f};

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
};

class Mesh {
  public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<Vector3>& Normals() const { return _normals; }
    const std::vector<Vector2>& Uvs() const { return _uvs; }
    // Three per triangle (a, b, c), facing along cross(b - a, c - a): clockwise seen from the front.
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    std::size_t TriangleCount() const { return _indices.size() / 3; }

    // Normals and uvs, when given, have one entry per vertex; every index names a vertex.
    void SetGeometry(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices,
                     std::vector<Vector3> normals = {}, std::vector<Vector2> uvs = {});
    // Face normals averaged at shared vertices.
    void RecalculateNormals();
    MeshBounds Bounds() const;

  private:
    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uvs;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Engine
