// The GPU copies of the meshes in use, made on first draw and dropped once their mesh is gone.
#pragma once

#include <memory>
#include <unordered_map>

#include "render/gl/GpuMesh.h"

namespace Render {

class MeshCache {
  public:
    GpuMesh& Get(const std::shared_ptr<Engine::Mesh>& mesh);
    // Frees the copies of meshes that no longer exist; cheap enough to call once a frame.
    void DropUnused();

  private:
    struct Entry {
        std::weak_ptr<Engine::Mesh> source;
        std::unique_ptr<GpuMesh> gpu;
    };
    std::unordered_map<const Engine::Mesh*, Entry> _meshes;
};

}  // namespace Render
