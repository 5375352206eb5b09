// Rigid body settings and velocities; forces go to the Bullet body, or wait for it while it is being made.
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <stdexcept>

#include "platform/core/Runtime.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidbodyProxy.h"

namespace Engine {

// Holds a body's settings and motion and passes them to Bullet once a proxy with a Bullet body
// exists. Until then velocities and forces gather in the component's own fields, so every accessor
// first decides which of the two places is current. Enabling registers the component with the
// physics world, and disabling or destroying it takes it out again. A nonzero _bodyId marks the
// time in between.
Rigidbody::Rigidbody() = default;

// Velocities are read through the getters, so copying a moving body takes its live Bullet values
// rather than stale fields. Pending force, id and proxy are not copied: the copy starts
// unregistered.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Cloneable(other),
      _kinematic(other._kinematic),
      _mass(other._mass),
      _useGravity(other._useGravity),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _velocity(other.Velocity()),
      _angularVelocity(other.AngularVelocity()) {}

Rigidbody::~Rigidbody() {
    // Torn-down bodies have left already; this covers one deleted without its OnDisable.
    if (_bodyId != 0 && Runtime::Exists()) {
        if (PhysicsWorld* world = Runtime::Current().FindService<PhysicsWorld>()) world->RemoveBody(*this);
    }
}

// The cleared fields keep old motion and queued force from returning when the body is made dynamic
// again. The world hears of the switch only while the body is registered.
void Rigidbody::SetKinematic(bool kinematic) {
    if (_kinematic == kinematic) return;
    _kinematic = kinematic;
    if (kinematic) {
        _velocity = VECTOR3_ZERO;
        _angularVelocity = VECTOR3_ZERO;
        _pendingForce = VECTOR3_ZERO;
    }
    if (_bodyId != 0) PhysicsWorld::Current().BodyChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated test so that NaN is refused too. AddForce divides by the mass, so it
    // must never be zero.
    if (!(mass > 0.f)) throw std::invalid_argument("a rigid body's mass must be positive");
    _mass = mass;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    // Zero is allowed and yields zero damping in DampingFor.
    if (drag < 0.f) throw std::invalid_argument("drag cannot be negative");
    _drag = drag;
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    if (drag < 0.f) throw std::invalid_argument("angular drag cannot be negative");
    _angularDrag = drag;
    SettingsChanged();
}

void Rigidbody::SettingsChanged() {
    // With no Bullet body the new value just waits in its field. Otherwise ApplySettings reapplies
    // everything and also wakes the body. It needs the world's gravity because it sets gravity per
    // body.
    if (_proxy != nullptr && _proxy->body != nullptr)
        _proxy->ApplySettings(PhysicsWorld::Current().Gravity());
}

Vector3 Rigidbody::Velocity() const {
    return !_kinematic && _proxy != nullptr && _proxy->body != nullptr ? _proxy->Velocity() : _velocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!_kinematic && _proxy != nullptr && _proxy->body != nullptr) {
        _proxy->body->setLinearVelocity(BulletMath::ToBullet(velocity));
        // Bullet does not wake a sleeping body when its velocity is set.
        _proxy->body->activate(true);
    } else {
        _velocity = velocity;
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    return !_kinematic && _proxy != nullptr && _proxy->body != nullptr ? _proxy->AngularVelocity()
                                                                       : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (!_kinematic && _proxy != nullptr && _proxy->body != nullptr) {
        _proxy->body->setAngularVelocity(BulletMath::ToBullet(velocity));
        _proxy->body->activate(true);
    } else {
        _angularVelocity = velocity;
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // Such a force is dropped, not queued for later.
    if (!IsActiveAndEnabled() || _kinematic) return;
    if (_proxy != nullptr && _proxy->body != nullptr) {
        btRigidBody& body = *_proxy->body;
        switch (mode) {
            case ForceMode::Force:
                body.applyCentralForce(BulletMath::ToBullet(force));
                break;
            case ForceMode::Acceleration:
                // Multiplying by mass cancels Bullet's division: 3 on a mass of 2 becomes a force
                // of 6, which accelerates the body by 3.
                body.applyCentralForce(BulletMath::ToBullet(force * _mass));
                break;
            case ForceMode::Impulse:
                body.applyCentralImpulse(BulletMath::ToBullet(force));
                break;
            case ForceMode::VelocityChange:
                body.setLinearVelocity(body.getLinearVelocity() + BulletMath::ToBullet(force));
                break;
        }
        body.activate(true);
        return;
    }
    // The body turned dynamic this frame and is made at the next query or step.
    switch (mode) {
        case ForceMode::Force:
            _pendingForce += force;
            break;
        case ForceMode::Acceleration:
            _pendingForce += force * _mass;
            break;
        case ForceMode::Impulse:
            // Impulses change velocity at once, so they need no queue: 10 on a mass of 4 adds 2.5.
            _velocity += force / _mass;
            break;
        case ForceMode::VelocityChange:
            _velocity += force;
            break;
    }
}

bool Rigidbody::IsSleeping() const {
    // A body that merely wants to deactivate still counts as awake.
    return _proxy != nullptr && _proxy->body != nullptr &&
           _proxy->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (_bodyId == 0) return;
    // FindService is used instead of Current, which would create a world just to leave it.
    if (PhysicsWorld* world = Runtime::Current().FindService<PhysicsWorld>()) world->RemoveBody(*this);
}

}  // namespace Engine
