// GPU mesh cache.
#include "render/gl/MeshCache.h"

namespace Render {

GpuMesh& MeshCache::Get(const std::shared_ptr<Engine::Mesh>& mesh) {
    Entry& entry = _meshes[mesh.get()];
    // A new mesh at a freed mesh's address, or a mesh refilled with another size, is uploaded again.
    if (entry.gpu == nullptr || entry.source.lock() != mesh || !entry.gpu->Matches(*mesh)) {
        entry.source = mesh;
        entry.gpu = std::make_unique<GpuMesh>(*mesh);
    }
    return *entry.gpu;
}

void MeshCache::DropUnused() {
    std::erase_if(_meshes, [](const auto& item) { return item.second.source.expired(); });
}

}  // namespace Render
