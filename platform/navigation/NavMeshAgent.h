// Walks its object over a navigation surface to a destination, at its speed, turning as it goes.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace Engine {

class AgentMotion;

enum class NavMeshPathStatus { Complete, Partial, Invalid };

class NavMeshAgent : public Cloneable<NavMeshAgent, Component> {
  public:
    NavMeshAgent();
    // A copy takes the settings; it has no path and is placed afresh.
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    // Degrees per second.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    // How far short of the destination the agent stops.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance);
    // Its size for keeping apart from other agents.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    // Height of the object's origin above the surface.
    float BaseOffset() const { return _baseOffset; }
    void SetBaseOffset(float offset) { _baseOffset = offset; }
    // Slows down so it comes to rest at the stopping distance instead of running past.
    bool AutoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool braking) { _autoBraking = braking; }
    // Turns the object toward where it walks.
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }

    // Asks for a path; it is computed in this frame's animation step (or a later one when many
    // agents ask at once). False, with an error logged, when the agent is disabled or on no surface.
    bool SetDestination(const Vector3& point);
    const Vector3& Destination() const;
    void ResetPath();
    bool PathPending() const;
    bool HasPath() const;
    NavMeshPathStatus PathStatus() const;
    // Along the path to its end. While a path is being computed, or when none could be found, it
    // reads +infinity, so it never reads less than the walk ahead; without a destination it is 0.
    float RemainingDistance() const;

    // A stopped agent keeps its path and stands still until it is resumed.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped) { _stopped = stopped; }
    // Moves at once to the surface point nearest to point; the path is dropped.
    bool Warp(const Vector3& point);
    Vector3 Velocity() const;
    bool IsOnNavMesh() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavigationSystem;

    std::unique_ptr<AgentMotion> _motion;
    float _speed = 3.5f;
    float _angularSpeed = 120.f;
    float _acceleration = 8.f;
    float _stoppingDistance = 0.f;
    float _radius = 0.5f;
    float _baseOffset = 0.f;
    bool _autoBraking = true;
    bool _updateRotation = true;
    bool _stopped = false;
};

}  // namespace Engine
