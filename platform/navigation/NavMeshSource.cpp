// Navigation source shapes.
#include "platform/navigation/NavMeshSource.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/render_state/MeshRenderer.h"

namespace Engine {

// Describes one piece of geometry for a navigation build; the factories fill in the shape, and
// SourceMesh settles which mesh is meant only when it is asked.
NavMeshSource NavMeshSource::Box(const Vector3& size, const Vector3& center, bool walkable) {
    // Written as a negation so that NaN fails too. Zero height passes, which allows a flat floor.
    if (!(size.x > 0.f && size.y >= 0.f && size.z > 0.f)) {
        throw std::invalid_argument("navigation box needs a positive width and depth");
    }
    NavMeshSource source;
    source._shape = Shape::Box;
    source._size = size;
    source._center = center;
    source._walkable = walkable;
    return source;
}

NavMeshSource NavMeshSource::FromMesh(std::shared_ptr<Engine::Mesh> mesh, bool walkable) {
    NavMeshSource source;
    source._shape = Shape::Mesh;
    source._mesh = std::move(mesh);
    source._walkable = walkable;
    return source;
}

const Engine::Mesh* NavMeshSource::SourceMesh() const {
    if (_shape != Shape::Mesh) return nullptr;
    // A mesh given explicitly wins over the renderer's. The caller gets a plain pointer and no
    // ownership.
    if (_mesh != nullptr) return _mesh.get();
    const auto* renderer = GetComponent<MeshRenderer>();
    return renderer != nullptr ? renderer->GetMesh().get() : nullptr;
}

}  // namespace Engine
