// Mesh data checks, normals and bounds.
#include "platform/render_state/Mesh.h"

#include <stdexcept>

namespace Engine {

void Mesh::SetGeometry(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices,
                       std::vector<Vector3> normals, std::vector<Vector2> uvs) {
    // Every check runs before the first member is assigned, so a throw leaves the mesh with its
    // previous geometry.
    if (indices.size() % 3 != 0) throw std::invalid_argument("mesh indices must come in threes");
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) throw std::out_of_range("mesh index names no vertex");
    }
    if (!normals.empty() && normals.size() != vertices.size()) {
        throw std::invalid_argument("mesh needs one normal per vertex");
    }
    if (!uvs.empty() && uvs.size() != vertices.size()) {
        throw std::invalid_argument("mesh needs one uv per vertex");
    }
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _normals = std::move(normals);
    _uvs = std::move(uvs);
    // Needs the new vertices and indices already in place. Normals supplied by the caller are kept
    // as given, without being normalised.
    if (_normals.empty()) RecalculateNormals();
}

void Mesh::RecalculateNormals() {
    // Starts from zero because the loop below adds each face's normal to its three corners.
    _normals.assign(_vertices.size(), VECTOR3_ZERO);
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        const Vector3& a = _vertices[_indices[i]];
        const Vector3& b = _vertices[_indices[i + 1]];
        const Vector3& c = _vertices[_indices[i + 2]];
        // Unnormalised, so larger faces weigh more.
        const Vector3 face = glm::cross(b - a, c - a);
        for (std::size_t k = 0; k < 3; ++k) _normals[_indices[i + k]] += face;
    }
    for (Vector3& normal : _normals) {
        const float length = glm::length(normal);
        // A vertex that no triangle uses, or whose face normals cancel out, has no direction to
        // normalise; it gets the up vector instead of a division by zero.
        normal = length > 1e-12f ? normal / length : VECTOR3_UP;
    }
}

MeshBounds Mesh::Bounds() const {
    // A mesh without vertices reports a zero-size box at the origin.
    if (_vertices.empty()) return {};
    // Seeded with a real vertex, since starting from zero would pull the origin in: vertices at x
    // = 2 and x = 5 must give 2..5, not 0..5.
    MeshBounds bounds{_vertices.front(), _vertices.front()};
    for (const Vector3& vertex : _vertices) {
        bounds.min = glm::min(bounds.min, vertex);
        bounds.max = glm::max(bounds.max, vertex);
    }
    return bounds;
}

}  // namespace Engine
