// A mesh uploaded to the GPU: interleaved position, normal and uv, with its index buffer.
#pragma once

#include <cstddef>
#include <memory>

#include <epoxy/gl.h>

#include "platform/render_state/Mesh.h"

namespace Render {

class GpuMesh {
  public:
    // Attribute slots the shaders share: 0 position, 1 normal, 2 uv.
    static constexpr GLuint POSITION = 0;
    static constexpr GLuint NORMAL = 1;
    static constexpr GLuint UV = 2;

    explicit GpuMesh(const Engine::Mesh& mesh);
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    // Whether the mesh changed size since it was uploaded (meshes built by code may be refilled).
    bool Matches(const Engine::Mesh& mesh) const {
        return mesh.Vertices().size() == _vertexCount && mesh.Indices().size() == _indexCount;
    }
    GLuint VertexArray() const { return _vertexArray; }
    GLsizei IndexCount() const { return static_cast<GLsizei>(_indexCount); }
    std::size_t TriangleCount() const { return _indexCount / 3; }

  private:
    GLuint _vertexArray = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    std::size_t _vertexCount = 0;
    std::size_t _indexCount = 0;
};

}  // namespace Render
