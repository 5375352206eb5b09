// A triangle mesh in the object's local frame, for roads and ramps; never part of a simulated body.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

namespace Engine {

class TriangleMesh;

class MeshCollider : public Cloneable<MeshCollider, Collider> {
  public:
    MeshCollider() = default;
    MeshCollider(std::vector<Vector3> vertices, std::vector<int> indices);

    // Three indices per triangle, counter-clockwise seen from the side rays hit; throws
    // std::invalid_argument unless every index names a vertex. Clones share the mesh.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    // Empty until a mesh is set.
    const std::vector<Vector3>& Vertices() const;
    const std::vector<int>& Indices() const;

  protected:
    std::unique_ptr<ColliderShape> BuildShape(const Vector3& scale) const override;
    // Only front faces are hit, so a ray from inside a closed mesh passes out of it.
    bool RaycastShape(const ColliderPose& pose, const Vector3& origin, const Vector3& direction,
                      float maxDistance, RaycastHit& hit) const override;
    // The nearest point on the surface.
    Vector3 ClosestPointShape(const ColliderPose& pose, const Vector3& point) const override;
    Engine::Bounds BoundsShape(const ColliderPose& pose) const override;
    bool IsConvex() const override { return false; }

  private:
    std::shared_ptr<const TriangleMesh> _mesh;
};

}  // namespace Engine
