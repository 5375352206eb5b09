// Mesh upload.
#include "render/gl/GpuMesh.h"

#include <vector>

#include <glm/glm.hpp>

#include "render/gl/BufferOffset.h"

namespace Render {
namespace {

// Face normals summed at each vertex, for meshes built without normals.
std::vector<Engine::Vector3> FaceNormals(const Engine::Mesh& mesh) {
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    std::vector<Engine::Vector3> normals(vertices.size(), Engine::Vector3(0.f));
    // Written as i + 2 so an empty list cannot wrap below zero and leftover indices are dropped: 7
    // indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Engine::Vector3& a = vertices[indices[i]];
        // The cross product is left unnormalized, so larger faces weigh more at a shared vertex: a
        // right triangle with legs 2 and 3 adds a vector of length 6.
        const Engine::Vector3 face = glm::cross(vertices[indices[i + 1]] - a, vertices[indices[i + 2]] - a);
        for (std::size_t k = 0; k < 3; ++k) normals[indices[i + k]] += face;
    }
    for (auto& normal : normals) {
        const float length = glm::length(normal);
        // A vertex in no triangle, or whose faces cancel out, has no direction; it points up
        // instead of dividing by zero.
        normal = length > 0.f ? normal / length : Engine::VECTOR3_UP;
    }
    return normals;
}

}  // namespace

GpuMesh::GpuMesh(const Engine::Mesh& mesh)
    : _vertexCount(mesh.Vertices().size()), _indexCount(mesh.Indices().size()) {
    const auto& positions = mesh.Vertices();
    // Normals are used only when there is one per vertex; 3 normals for 4 vertices means all are
    // computed from the faces.
    const std::vector<Engine::Vector3> normals =
        mesh.Normals().size() == positions.size() ? mesh.Normals() : FaceNormals(mesh);
    const auto& uvs = mesh.Uvs();
    std::vector<float> interleaved;
    interleaved.reserve(positions.size() * 8);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Engine::Vector2 uv = i < uvs.size() ? uvs[i] : Engine::Vector2(0.f);
        interleaved.insert(interleaved.end(), {positions[i].x, positions[i].y, positions[i].z, normals[i].x,
                                               normals[i].y, normals[i].z, uv.x, uv.y});
    }
    glGenVertexArrays(1, &_vertexArray);
    // Bound before the rest because it records the attribute layout and the index buffer, so a
    // draw needs only this one object.
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    // Eight floats make 32 bytes per vertex, with the normal at byte 12 and the uv at byte 24.
    constexpr GLsizei STRIDE = 8 * sizeof(float);
    glEnableVertexAttribArray(POSITION);
    glVertexAttribPointer(POSITION, 3, GL_FLOAT, GL_FALSE, STRIDE, nullptr);
    glEnableVertexAttribArray(NORMAL);
    glVertexAttribPointer(NORMAL, 3, GL_FLOAT, GL_FALSE, STRIDE, BufferOffset(3 * sizeof(float)));
    glEnableVertexAttribArray(UV);
    glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, STRIDE, BufferOffset(6 * sizeof(float)));
    glGenBuffers(1, &_indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexCount * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding cannot replace the one recorded here.
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_vertices);
    glDeleteVertexArrays(1, &_vertexArray);
}

}  // namespace Render
