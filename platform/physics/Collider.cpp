// Collider settings, queries at the object's current placement, and joining the physics world.
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace Engine {

// Holds the settings shared by the shapes and passes their changes to the physics world, but only
// while a proxy exists; before that they are just stored. OnEnable and OnDisable join and leave
// that world. Bounds and ClosestPoint bypass it: they read the transform at the moment of the call
// and leave the geometry to the derived shape.
Collider::Collider() = default;

Collider::Collider(const Vector3& center) : _center(center) {}

// The contact id and proxy keep their empty defaults, since they belong to the other collider's
// registration.
Collider::Collider(const Collider& other)
    : Component(other), _center(other._center), _isTrigger(other._isTrigger) {}

Collider::~Collider() {
    // Torn-down colliders have left already; this covers one deleted without its OnDisable.
    if (_proxy != nullptr && Runtime::Exists()) {
        if (PhysicsWorld* world = Runtime::Current().FindService<PhysicsWorld>()) world->DropCollider(*this);
    }
}

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    // Passes false, unlike the center and size changes, because the geometry stays the same.
    if (_proxy != nullptr) PhysicsWorld::Current().ColliderChanged(*this, false);
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    if (_proxy != nullptr) PhysicsWorld::Current().ColliderChanged(*this, true);
}

void Collider::ShapeChanged() {
    if (_proxy != nullptr) PhysicsWorld::Current().ColliderChanged(*this, true);
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (const Transform* node = &GetTransform(); node != nullptr; node = node->Parent()) {
        for (const auto& component : node->GetGameObject().Components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            // A disabled body does not end the search; a parent's enabled one can still be found.
            if (body != nullptr && body->IsActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

Engine::Bounds Collider::Bounds() const {
    return BoundsShape(CurrentPose());
}

Vector3 Collider::ClosestPoint(const Vector3& worldPoint) const {
    return ClosestPointShape(CurrentPose(), worldPoint);
}

ColliderPose Collider::CurrentPose() const {
    const Transform& transform = GetTransform();
    return {transform.Position(), transform.Rotation(), transform.LossyScale()};
}

void Collider::OnEnable() {
    PhysicsWorld::Current().AddCollider(*this);
}

void Collider::OnDisable() {
    if (_proxy == nullptr) return;
    // Looked up rather than assumed, as the world may be gone at teardown.
    if (PhysicsWorld* world = Runtime::Current().FindService<PhysicsWorld>()) world->RemoveCollider(*this);
}

}  // namespace Engine
