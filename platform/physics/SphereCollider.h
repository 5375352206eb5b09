// A sphere around the collider's center; under a non-uniform scale its radius follows the largest axis.
#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

class SphereCollider : public Cloneable<SphereCollider, Collider> {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float radius);
    SphereCollider(const Vector3& center, float radius);

    float Radius() const { return _radius; }
    // Throws std::invalid_argument for a negative radius.
    void SetRadius(float radius);

  protected:
    std::unique_ptr<ColliderShape> BuildShape(const Vector3& scale) const override;
    bool RaycastShape(const ColliderPose& pose, const Vector3& origin, const Vector3& direction,
                      float maxDistance, RaycastHit& hit) const override;
    Vector3 ClosestPointShape(const ColliderPose& pose, const Vector3& point) const override;
    Engine::Bounds BoundsShape(const ColliderPose& pose) const override;

  private:
    float _radius = 0.5f;
};

}  // namespace Engine
