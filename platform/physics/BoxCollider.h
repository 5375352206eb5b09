// A box of a given size around the collider's center, in the object's local frame.
#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

class BoxCollider : public Cloneable<BoxCollider, Collider> {
  public:
    BoxCollider() = default;
    explicit BoxCollider(const Vector3& size);
    BoxCollider(const Vector3& center, const Vector3& size);

    const Vector3& Size() const { return _size; }
    // Throws std::invalid_argument for a negative side.
    void SetSize(const Vector3& size);

  protected:
    std::unique_ptr<ColliderShape> BuildShape(const Vector3& scale) const override;
    bool RaycastShape(const ColliderPose& pose, const Vector3& origin, const Vector3& direction,
                      float maxDistance, RaycastHit& hit) const override;
    Vector3 ClosestPointShape(const ColliderPose& pose, const Vector3& point) const override;
    Engine::Bounds BoundsShape(const ColliderPose& pose) const override;

  private:
    Vector3 HalfExtents(const ColliderPose& pose) const;

    Vector3 _size{1.f};
};

}  // namespace Engine
