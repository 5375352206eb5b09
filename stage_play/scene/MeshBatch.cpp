// Merged scenery meshes.
#include "stage_play/scene/MeshBatch.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace Assets::MainGame::Scene {

// Appends a transformed copy of the mesh to the three shared arrays, leaving the source mesh
// untouched.
void MeshBatch::Add(const Engine::Mesh& mesh, const Engine::Matrix4& placement) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale. It
    // needs an invertible placement, so no axis may be scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    const auto& normals = mesh.Normals();
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        _vertices.emplace_back(placement * Engine::Vector4(mesh.Vertices()[i], 1.f));
        // A mesh with too few normals gets up for the rest, which keeps the normal array as long
        // as the vertex array.
        const Engine::Vector3 normal = i < normals.size() ? normals[i] : Engine::VECTOR3_UP;
        _normals.push_back(glm::normalize(normalMatrix * normal));
    }
    // Indices are shifted past the vertices already held: after 24 vertices, a mesh's index 2
    // becomes 26.
    for (const std::uint32_t index : mesh.Indices()) _indices.push_back(first + index);
}

void MeshBatch::Quad(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c,
                     const Engine::Vector3& d, const Engine::Vector3& normal) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Engine::Vector3& corner : {a, b, c, d}) {
        _vertices.push_back(corner);
        _normals.push_back(normal);
    }
    // A triangle faces along cross(b - a, c - a).
    if (glm::dot(glm::cross(b - a, c - a), normal) > 0.f) {
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    } else {
        // Same two triangles with their last corners swapped, which reverses the facing.
        _indices.insert(_indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
}

// Moves the geometry out, then clears the arrays, since a moved-from vector's contents are
// unspecified; the batch is then empty and can be filled again.
std::shared_ptr<Engine::Mesh> MeshBatch::Finish(const std::string& name) {
    auto mesh = std::make_shared<Engine::Mesh>(name);
    mesh->SetGeometry(std::move(_vertices), std::move(_indices), std::move(_normals));
    _vertices.clear();
    _normals.clear();
    _indices.clear();
    return mesh;
}

}  // namespace Assets::MainGame::Scene
