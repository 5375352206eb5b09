// The physics service of a runtime: keeps Bullet in step with the scene, steps it, reports contacts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/RuntimeService.h"
#include "platform/math/Vector.h"
#include "platform/physics/PhysicsDebugLine.h"
#include "platform/physics/RaycastHit.h"

namespace Engine {

class BulletWorld;
class Collider;
class ContactTracker;
class Rigidbody;
struct ColliderProxy;
struct FoundContact;
struct RigidbodyProxy;

class PhysicsWorld : public RuntimeService {
  public:
    static constexpr ServiceSlot SLOT = ServiceSlot::Physics;

    // How far a ray without a length limit reaches.
    static constexpr float RAY_LIMIT = 100000.f;

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    // The current runtime's world, made on first use.
    static PhysicsWorld& Current();

    const Vector3& Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity);

    // Ray casts see colliders where the last step (or SyncTransforms) left them, and colliders
    // added or changed since where they are now.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit);
    // Every collider the ray enters, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance);
    // Moves every static and kinematic collider to where its object stands now.
    void SyncTransforms();
    // Outlines of every collider in the world, coloured by kind, for a debug overlay.
    std::vector<PhysicsDebugLine> DebugLines();

    // Colliders and kinematic bodies follow their objects; the world steps; dynamic bodies move their
    // objects; then contacts are reported.
    void PhysicsStep(float dt) override;

  private:
    friend class Collider;
    friend class Rigidbody;
    class RayQuery;

    std::uint32_t NextId();
    void AddCollider(Collider& collider);
    // Takes the collider out now and ends its trigger contacts on both sides.
    void RemoveCollider(Collider& collider);
    // Takes the collider out without telling anyone.
    void DropCollider(Collider& collider);
    void ColliderChanged(Collider& collider, bool shapeChanged);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodyChanged(Rigidbody& body);

    void MarkPending(Collider& collider);
    void MarkPending(Rigidbody& body);
    void MarkCollidersOf(Rigidbody& body);
    void MarkRebuild(RigidbodyProxy& body);
    void Release(Collider& collider);
    void ReleaseBodyProxy(Rigidbody& body);
    void TakeOut(Collider& collider);

    // Brings pending colliders and bodies into Bullet; no game code runs meanwhile.
    void Flush();
    void RefreshBody(Rigidbody& body);
    void RefreshCollider(Collider& collider);
    void RebuildBody(RigidbodyProxy& body);

    void SyncColliders(bool refreshBounds);
    void SyncBodies();
    void WriteBackBodies();
    void DeliverContacts();
    Vector3 VelocityOf(const Collider& collider) const;

    // First, so it is destroyed after everything that refers to its objects.
    std::unique_ptr<BulletWorld> _bullet;
    std::unique_ptr<ContactTracker> _contacts;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<RigidbodyProxy*> _dynamic;
    std::vector<Collider*> _pendingColliders;
    std::vector<Rigidbody*> _pendingBodies;
    std::vector<Collider*> _flushColliders;
    std::vector<Rigidbody*> _flushBodies;
    std::vector<FoundContact> _found;
    Vector3 _gravity{0.f, -9.81f, 0.f};
    std::uint32_t _nextId = 0;
};

}  // namespace Engine
