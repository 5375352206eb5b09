// The physics world's record of a dynamic body: its Bullet body and the compound of its solid colliders.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/physics/ProxyTag.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace Engine {

class Collider;
class Rigidbody;

struct RigidbodyProxy {
    explicit RigidbodyProxy(Rigidbody& owner);
    RigidbodyProxy(const RigidbodyProxy&) = delete;
    RigidbodyProxy& operator=(const RigidbodyProxy&) = delete;
    ~RigidbodyProxy();

    // Mass, inertia, gravity and damping from the component's settings.
    void ApplySettings(const Vector3& worldGravity);
    Vector3 Velocity() const;
    Vector3 AngularVelocity() const;

    Rigidbody& owner;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    // Stands in for the compound while the body has no solid collider, so it still falls.
    std::unique_ptr<btCollisionShape> emptyShape;
    // In the compound's child order.
    std::vector<Collider*> children;
    ProxyTag tag;
    // The object's world matrix after the last write-back, to notice when game code moves it.
    Matrix4 writtenMatrix{0.f};
    Vector3 velocityBeforeStep{0.f};
    bool activeBeforeStep = false;
    bool inWorld = false;
    bool rebuild = true;
};

}  // namespace Engine
