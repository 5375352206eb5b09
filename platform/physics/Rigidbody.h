// A rigid body: a dynamic one falls, collides and drives its object; a kinematic one follows its object.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/physics/ForceMode.h"

namespace Engine {

struct RigidbodyProxy;

// The colliders on its object and below it (down to another body) belong to it.
class Rigidbody : public Cloneable<Rigidbody, Component> {
  public:
    Rigidbody();
    // A copy takes the settings and velocities; it joins the physics world on its own when it wakes.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // Switchable at any time; a body turned kinematic stops.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    // Kilograms; throws std::invalid_argument unless positive.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    // Slows the body as v / (1 + drag * dt) each step; throws std::invalid_argument when negative.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second around each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    // Only dynamic bodies on active objects respond.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Whether the simulation has let a dynamic body come to rest; a force or new velocity wakes it.
    bool IsSleeping() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    // Mass, gravity or drag changed: the Bullet body takes them at once.
    void SettingsChanged();

    bool _kinematic = false;
    float _mass = 1.f;
    bool _useGravity = true;
    float _drag = 0.f;
    float _angularDrag = 0.05f;
    // Used while the body has no Bullet body yet (or is kinematic), and carried into it when made.
    Vector3 _velocity{0.f};
    Vector3 _angularVelocity{0.f};
    Vector3 _pendingForce{0.f};
    // Names the body to its colliders while it is enabled; a new one each time.
    std::uint32_t _bodyId = 0;
    std::unique_ptr<RigidbodyProxy> _proxy;
};

}  // namespace Engine
