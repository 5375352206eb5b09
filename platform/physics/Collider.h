// Base of the shapes that take part in contacts and ray casts; each follows its object's world transform.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector.h"
#include "platform/physics/ColliderPose.h"
#include "platform/physics/RaycastHit.h"

namespace Engine {

class Rigidbody;
class ColliderShape;
struct ColliderProxy;

class Collider : public Component {
  public:
    Collider();
    // A copy takes the settings; it joins the physics world on its own when it wakes.
    Collider(const Collider& other);
    ~Collider() override;

    // A trigger reports overlaps and lets everything through; it can be switched at any time.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    // Offset of the shape in the object's local frame.
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);

    // The nearest enabled rigid body on this object or above it; null for a static collider.
    Rigidbody* AttachedRigidbody() const;
    // World-space box around the collider where its object stands now.
    Engine::Bounds Bounds() const;
    // The point of the collider nearest to worldPoint; worldPoint itself when it lies inside.
    Vector3 ClosestPoint(const Vector3& worldPoint) const;

  protected:
    explicit Collider(const Vector3& center);

    void OnEnable() override;
    void OnDisable() override;
    // The shape's size changed: the physics world rebuilds it before its next query or step.
    void ShapeChanged();

    // The shape in Bullet for a world scale; null when there is nothing to collide with.
    virtual std::unique_ptr<ColliderShape> BuildShape(const Vector3& scale) const = 0;
    // Where a ray from outside first enters the shape, within maxDistance along a unit direction;
    // false when it misses or starts inside. The pose is the object's; the shape adds its center.
    virtual bool RaycastShape(const ColliderPose& pose, const Vector3& origin, const Vector3& direction,
                              float maxDistance, RaycastHit& hit) const = 0;
    virtual Vector3 ClosestPointShape(const ColliderPose& pose, const Vector3& point) const = 0;
    virtual Engine::Bounds BoundsShape(const ColliderPose& pose) const = 0;
    // Triangle meshes cannot be part of a simulated body; they follow it instead.
    virtual bool IsConvex() const { return true; }

  private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    ColliderPose CurrentPose() const;

    Vector3 _center{0.f};
    bool _isTrigger = false;
    // Names the collider in contact pairs while it is in the world; a new one each time it joins.
    std::uint32_t _contactId = 0;
    std::unique_ptr<ColliderProxy> _proxy;
};

}  // namespace Engine
