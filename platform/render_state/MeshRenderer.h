// Draws a mesh at its object's placement with one material per slot.
#pragma once

#include <memory>

#include "platform/render_state/Mesh.h"
#include "platform/render_state/Renderer.h"

namespace Engine {

class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    // The mesh's bounds carried into world space (the box around its eight moved corners).
    MeshBounds WorldBounds() const;

  private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Engine
