// Mesh renderer set-up and world bounds.
#include "platform/render_state/MeshRenderer.h"

#include "platform/core/Transform.h"

namespace Engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : _mesh(std::move(mesh)) {
    // Without a material, the slots stay as the base class set them up.
    if (material != nullptr) SetSharedMaterial(std::move(material));
}

MeshBounds MeshRenderer::WorldBounds() const {
    const Vector3 position = GetTransform().Position();
    // With no mesh the box shrinks to a point at the object's position.
    if (_mesh == nullptr) return {position, position};
    const MeshBounds local = _mesh->Bounds();
    const Matrix4& toWorld = GetTransform().LocalToWorldMatrix();
    // Corner 0, the local minimum, seeds both ends, so the loop starts at 1.
    MeshBounds world{Vector3(toWorld * Vector4(local.min, 1.f)), Vector3(toWorld * Vector4(local.min, 1.f))};
    // The bits of corner choose the maximum on x, y and z: corner 5 is binary 101, so it takes max
    // x, min y, max z. All eight are needed because a rotation can make any of them the extreme
    // one. The result encloses the mesh but may be looser than a box around its moved vertices.
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point((corner & 1) ? local.max.x : local.min.x,
                            (corner & 2) ? local.max.y : local.min.y,
                            (corner & 4) ? local.max.z : local.min.z);
        const Vector3 moved(toWorld * Vector4(point, 1.f));
        world.min = glm::min(world.min, moved);
        world.max = glm::max(world.max, moved);
    }
    return world;
}

}  // namespace Engine
