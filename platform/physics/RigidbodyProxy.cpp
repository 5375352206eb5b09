// The physics world's record of a dynamic body.
#include "platform/physics/RigidbodyProxy.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Rigidbody.h"

namespace Engine {

namespace {

// Drag slows a body as v / (1 + drag * dt) per step; Bullet damps as v * (1 - damping)^dt.
float DampingFor(float drag) {
    const float dt = Time::FIXED_DELTA_TIME;
    const float perStep = 1.f / (1.f + drag * dt);
    return std::clamp(1.f - std::pow(perStep, 1.f / dt), 0.f, 1.f);
}

}  // namespace

RigidbodyProxy::RigidbodyProxy(Rigidbody& owner)
    : owner(owner), emptyShape(std::make_unique<btEmptyShape>()) {}

RigidbodyProxy::~RigidbodyProxy() = default;

void RigidbodyProxy::ApplySettings(const Vector3& worldGravity) {
    const float mass = owner.Mass();
    btVector3 inertia(0.f, 0.f, 0.f);
    if (!children.empty()) {
        compound->calculateLocalInertia(mass, inertia);
    } else {
        // A solid ball of radius 0.5.
        inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
    }
    body->setMassProps(mass, inertia);
    body->updateInertiaTensor();
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(owner.UseGravity() ? BulletMath::ToBullet(worldGravity) : btVector3(0.f, 0.f, 0.f));
    body->setDamping(DampingFor(owner.Drag()), DampingFor(owner.AngularDrag()));
    body->activate(true);
}

Vector3 RigidbodyProxy::Velocity() const {
    return BulletMath::FromBullet(body->getLinearVelocity());
}

Vector3 RigidbodyProxy::AngularVelocity() const {
    return BulletMath::FromBullet(body->getAngularVelocity());
}

}  // namespace Engine
