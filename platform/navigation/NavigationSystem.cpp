// Placing agents, computing queued paths, and the frame's steering with simple separation.
#include "platform/navigation/NavigationSystem.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "platform/navigation/AgentMotion.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshData.h"

namespace Engine {
namespace {

// Slower than this the agent keeps its facing.
constexpr float TURN_SPEED = 0.1f;

}  // namespace

// Surfaces are held by raw pointer and not owned, so each must be removed before it is destroyed.
// Adding one twice has no effect, which lets a build and OnEnable both register it.
void NavigationSystem::AddSurface(NavMeshData& surface) {
    if (std::find(_surfaces.begin(), _surfaces.end(), &surface) == _surfaces.end())
        _surfaces.push_back(&surface);
}

void NavigationSystem::RemoveSurface(NavMeshData& surface) {
    std::erase(_surfaces, &surface);
    // Agents keep a pointer to their surface as well, so it is cleared here before the data can go
    // away. The next Prepare looks for a new place for them.
    _agents.ForEach([&](NavMeshAgent& agent) {
        if (agent._motion->Surface() == &surface) agent._motion->Unplace();
    });
}

// Asks each surface for its nearest point and keeps the closest; on a tie the surface added first
// wins. On failure the agent is left untouched, and Prepare then unplaces it itself.
bool NavigationSystem::Place(NavMeshAgent& agent, const Vector3& point) {
    NavMeshData* best = nullptr;
    dtPolyRef bestPolygon = 0;
    Vector3 bestPoint;
    float bestDistance = std::numeric_limits<float>::max();
    for (NavMeshData* surface : _surfaces) {
        dtPolyRef polygon;
        Vector3 nearest;
        if (!surface->FindNearest(point, SEARCH_HALF_EXTENTS, polygon, nearest)) continue;
        const float distance = glm::distance(point, nearest);
        if (distance < bestDistance) {
            best = surface;
            bestPolygon = polygon;
            bestPoint = nearest;
            bestDistance = distance;
        }
    }
    if (best == nullptr) return false;
    agent._motion->Place(*best, bestPolygon, bestPoint);
    // The object stands BaseOffset above the surface point: with a point at height 0 and an offset
    // of 1 it is put at height 1. Prepare subtracts the same offset.
    agent.GetTransform().SetPosition(bestPoint + VECTOR3_UP * agent.BaseOffset());
    if (agent._motion->WantsPath()) QueuePath(agent);
    return true;
}

// The queued flag keeps an agent from holding more than one place in the line.
void NavigationSystem::QueuePath(NavMeshAgent& agent) {
    if (agent._motion->Queued()) return;
    agent._motion->SetQueued(true);
    _requests.emplace_back(&agent);
}

// The order matters: paths need placed agents, and all positions are recorded before the first
// agent moves, so separation does not depend on who steps first.
void NavigationSystem::Animate(float deltaTime) {
    _walkers.clear();
    _agents.ForEach([&](NavMeshAgent& agent) { Prepare(agent); });
    ComputePaths();
    for (std::size_t i = 0; i < _walkers.size(); ++i) Move(_walkers[i], Separation(i), deltaTime);
}

void NavigationSystem::Prepare(NavMeshAgent& agent) {
    AgentMotion& motion = *agent._motion;
    const Vector3 position = agent.GetTransform().Position() - VECTOR3_UP * agent.BaseOffset();
    // Not yet on a surface, or put elsewhere by hand: find its place from where it now is.
    if (!motion.IsPlaced() || motion.MovedFrom(position)) {
        if (!Place(agent, position)) {
            motion.Unplace();
            return;
        }
    }
    _walkers.push_back({&agent, motion.Position(), motion.Surface()});
}

void NavigationSystem::ComputePaths() {
    // Only paths really computed count toward the limit; dropped requests are free. A hundred
    // valid requests take four frames: 32, 32, 32 and 4.
    for (int computed = 0; computed < MAX_PATHS_PER_FRAME && !_requests.empty();) {
        NavMeshAgent* agent = _requests.front().Get();
        _requests.pop_front();
        if (agent == nullptr) continue;
        AgentMotion& motion = *agent->_motion;
        // Cleared before the checks, so an agent whose request is dropped here can be queued
        // again.
        motion.SetQueued(false);
        if (!motion.IsPlaced() || !motion.Pending()) continue;
        motion.ComputePath();
        ++computed;
    }
}

// Sums a horizontal push away from each overlapping agent on the same surface, growing linearly
// with the overlap. With two radii of 0.5 and a distance of 0.75 the share is 0.25; at a speed of
// 4 and a weight of 2 the push is 2.
Vector3 NavigationSystem::Separation(std::size_t index) const {
    // Every pair is looked at: the goal game has a few dozen agents at most.
    const Walker& self = _walkers[index];
    const float radius = self.agent->Radius();
    Vector3 push(0.f);
    for (std::size_t j = 0; j < _walkers.size(); ++j) {
        const Walker& other = _walkers[j];
        if (j == index || other.surface != self.surface) continue;
        const float reach = radius + other.agent->Radius();
        Vector3 apart = self.position - other.position;
        apart.y = 0.f;
        const float distanceSquared = glm::dot(apart, apart);
        // Comparing squares spares the root for pairs that do not touch.
        if (distanceSquared >= reach * reach) continue;
        const float distance = std::sqrt(distanceSquared);
        // Agents on the very same spot part along x, the earlier one to the left.
        const Vector3 away =
            distance > 1e-4f ? apart / distance : (index < j ? -VECTOR3_RIGHT : VECTOR3_RIGHT);
        push += away * ((reach - distance) / reach);
    }
    return push * (SEPARATION_WEIGHT * self.agent->Speed());
}

void NavigationSystem::Move(const Walker& walker, const Vector3& push, float deltaTime) {
    NavMeshAgent& agent = *walker.agent;
    AgentMotion& motion = *agent._motion;
    const Vector3 reached = motion.Step(agent, push, deltaTime);
    // An agent that did not move keeps its transform and facing untouched.
    if (reached == walker.position) return;
    Transform& transform = agent.GetTransform();
    transform.SetPosition(reached + VECTOR3_UP * agent.BaseOffset());
    // Records the position as the system's own, so that the next Prepare can tell it from a move
    // by hand.
    motion.Wrote(reached);
    const Vector3 velocity = motion.Velocity();
    const Vector3 flat(velocity.x, 0.f, velocity.z);
    if (agent.UpdateRotation() && glm::dot(flat, flat) > TURN_SPEED * TURN_SPEED) {
        // Turns by at most AngularSpeed times the frame time, so a sharp corner is spread over
        // several frames.
        transform.SetRotation(Rotation::RotateTowards(transform.Rotation(), Rotation::LookRotation(flat),
                                                      agent.AngularSpeed() * deltaTime));
    }
}

}  // namespace Engine
