// Navigation agent settings and requests; the navigation service moves it.
#include "platform/navigation/NavMeshAgent.h"

#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/navigation/AgentMotion.h"
#include "platform/navigation/NavigationSystem.h"

namespace Engine {
namespace {

// Checks an agent's settings and turns its requests into work for the navigation service, while
// the path and velocity live in the AgentMotion it owns. A destination needs an enabled agent
// standing on a mesh; it is recorded in the motion first and then queued, and the path getters
// report what the motion holds at that moment. Enabling registers the agent with the service;
// disabling removes it, drops the path and takes it off the mesh.
float NonNegative(float value, const char* what) {
    // Negating >= instead of testing < 0 refuses NaN too, since a comparison with NaN is false; 0
    // passes.
    if (!(value >= 0.f))
        throw std::invalid_argument(std::string("navigation agent ") + what + " cannot be negative");
    return value;
}

}  // namespace

NavMeshAgent::NavMeshAgent() : _motion(std::make_unique<AgentMotion>()) {}

// The copy gets a fresh motion, as AgentMotion cannot be copied, so it starts unplaced and without
// a destination. The stopped state does carry over.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Cloneable(other),
      _motion(std::make_unique<AgentMotion>()),
      _speed(other._speed),
      _angularSpeed(other._angularSpeed),
      _acceleration(other._acceleration),
      _stoppingDistance(other._stoppingDistance),
      _radius(other._radius),
      _baseOffset(other._baseOffset),
      _autoBraking(other._autoBraking),
      _updateRotation(other._updateRotation),
      _stopped(other._stopped) {}

// Defined here because the header only forward-declares AgentMotion, and unique_ptr needs the
// complete type to delete it.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::SetSpeed(float speed) {
    _speed = NonNegative(speed, "speed");
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    _angularSpeed = NonNegative(degreesPerSecond, "angular speed");
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = NonNegative(acceleration, "acceleration");
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    _stoppingDistance = NonNegative(distance, "stopping distance");
}

void NavMeshAgent::SetRadius(float radius) {
    _radius = NonNegative(radius, "radius");
}

bool NavMeshAgent::SetDestination(const Vector3& point) {
    if (!IsActiveAndEnabled()) {
        Debug::LogError("NavMeshAgent.SetDestination: the agent is not active and enabled");
        return false;
    }
    auto& navigation = Runtime::Current().Service<NavigationSystem>();
    // An unplaced agent is placed on demand from the object's position lowered by the base offset:
    // an origin at height 3 with offset 1 searches from height 2. If that fails, the earlier
    // destination is left as it was.
    if (!_motion->IsPlaced() &&
        !navigation.Place(*this, GetTransform().Position() - VECTOR3_UP * _baseOffset)) {
        Debug::LogError("NavMeshAgent.SetDestination: the agent is not on a navigation mesh");
        return false;
    }
    _motion->WantPath(point);
    navigation.QueuePath(*this);
    return true;
}

const Vector3& NavMeshAgent::Destination() const {
    return _motion->Destination();
}

void NavMeshAgent::ResetPath() {
    _motion->ClearPath();
}

bool NavMeshAgent::PathPending() const {
    return _motion->Pending();
}

bool NavMeshAgent::HasPath() const {
    return _motion->HasPath();
}

NavMeshPathStatus NavMeshAgent::PathStatus() const {
    // A path still being computed reads Invalid as well; PathPending tells that case apart.
    if (!_motion->HasPath()) return NavMeshPathStatus::Invalid;
    return _motion->Partial() ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

float NavMeshAgent::RemainingDistance() const {
    return _motion->RemainingDistance();
}

bool NavMeshAgent::Warp(const Vector3& point) {
    if (!IsActiveAndEnabled()) {
        Debug::LogError("NavMeshAgent.Warp: the agent is not active and enabled");
        return false;
    }
    // Cleared before placing is tried, so a warp that finds no mesh loses the path too.
    _motion->ClearPath();
    if (Runtime::Current().Service<NavigationSystem>().Place(*this, point)) return true;
    Debug::LogWarning("NavMeshAgent.Warp: no navigation mesh near the point");
    return false;
}

Vector3 NavMeshAgent::Velocity() const {
    return _motion->Velocity();
}

bool NavMeshAgent::IsOnNavMesh() const {
    return _motion->IsPlaced();
}

void NavMeshAgent::OnEnable() {
    Runtime::Current().Service<NavigationSystem>().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    // The service is optional here, unlike in OnEnable, so the motion is still reset when there is
    // none.
    if (auto* navigation = Runtime::Current().FindService<NavigationSystem>()) navigation->RemoveAgent(*this);
    // Unplacing is meant to keep a wanted path for the next placing; clearing it first lets a
    // re-enabled agent start without a destination.
    _motion->ClearPath();
    _motion->Unplace();
}

}  // namespace Engine
