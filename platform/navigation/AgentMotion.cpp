// Path requests on the corridor, remaining distance along it, and one steering step.
#include "platform/navigation/AgentMotion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavigationSystem.h"

namespace Engine {
namespace {

// Walks one agent over a navigation mesh by means of a Detour path corridor, which holds the
// agent's position, the polygons ahead and the target. Place sets the agent on a surface, WantPath
// stores a destination, ComputePath finds the polygons to it, and Step moves along them by one
// time step. Repath drops the found path but keeps the destination, so the next ComputePath
// searches again; ClearPath drops both. _hasPath is set only after a successful search on a
// surface, and Step and RemainingDistance rely on it before they use _surface.
constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();
// Corners looked at to steer; the next one is enough, the rest tell how far the end is.
constexpr int STEER_CORNERS = 4;
constexpr int DISTANCE_CORNERS = 32;
// Within this of the stopping point the agent has arrived.
constexpr float ARRIVED = 1e-3f;
constexpr float OPTIMIZE_INTERVAL = 0.25f;
constexpr float OPTIMIZE_RANGE_RADII = 30.f;

// Detour packs points as three floats each, so corner i starts at index i * 3.
Vector3 At(const float* corner) {
    return {corner[0], corner[1], corner[2]};
}

}  // namespace

AgentMotion::AgentMotion() {
    // init allocates the corridor's polygon buffer and returns false when that fails.
    // ComputePath's array has the same MAX_PATH size, so a path it finds always fits.
    if (!_corridor.init(MAX_PATH)) throw std::bad_alloc();
}

void AgentMotion::Place(NavMeshData& surface, dtPolyRef polygon, const Vector3& point) {
    _surface = &surface;
    _corridor.reset(polygon, &point.x);
    _written = point;
    _velocity = Vector3(0.f);
    // Polygons of the old path may mean nothing on the new surface. A wanted destination survives
    // and is searched for again from the new place.
    Repath();
}

// The corridor is left alone, so Position still returns the last point.
void AgentMotion::Unplace() {
    _surface = nullptr;
    _velocity = Vector3(0.f);
    Repath();
}

Vector3 AgentMotion::Position() const {
    return At(_corridor.getPos());
}

bool AgentMotion::MovedFrom(const Vector3& position) const {
    constexpr float MOVED = 1e-3f;
    const Vector3 offset = position - _written;
    // Compares squared lengths: an offset of up to 0.001 counts as not moved.
    return glm::dot(offset, offset) > MOVED * MOVED;
}

void AgentMotion::WantPath(const Vector3& destination) {
    _destination = destination;
    _wantsPath = true;
    Repath();
}

void AgentMotion::Repath() {
    _hasPath = false;
    _partial = false;
    _failed = false;
}

void AgentMotion::ClearPath() {
    _wantsPath = false;
    Repath();
    _velocity = Vector3(0.f);
}

void AgentMotion::ComputePath() {
    if (_surface == nullptr || !_wantsPath) return;
    dtPolyRef endPolygon = 0;
    Vector3 end;
    if (!_surface->FindNearest(_destination, NavigationSystem::SEARCH_HALF_EXTENTS, endPolygon, end)) {
        Debug::LogWarning("NavMeshAgent: the destination is too far from the navigation mesh");
        // _wantsPath stays set, so RemainingDistance reports infinity, not 0, after a failed
        // search.
        _failed = true;
        return;
    }
    dtPolyRef path[MAX_PATH];
    int count = 0;
    const Vector3 start = Position();
    const dtStatus status = _surface->Query().findPath(_corridor.getFirstPoly(), endPolygon, &start.x, &end.x,
                                                       &_surface->Filter(), path, &count, MAX_PATH);
    if (dtStatusFailed(status) || count == 0) {
        Debug::LogWarning("NavMeshAgent: no path to the destination");
        _failed = true;
        return;
    }
    // Out of reach: walk to the nearest point of the last polygon it can reach.
    _partial = path[count - 1] != endPolygon;
    if (_partial) {
        Vector3 reachable = end;
        _surface->Query().closestPointOnPoly(path[count - 1], &end.x, &reachable.x, nullptr);
        end = reachable;
    }
    // The corridor copies the polygons, so the local array may go. The agent's position is not
    // changed.
    _corridor.setCorridor(&end.x, path, count);
    _hasPath = true;
    _optimizeTimer = OPTIMIZE_INTERVAL;
}

// Returns 0 without a destination and infinity while one is wanted but has no path, so a missing
// path does not look like an arrival.
float AgentMotion::RemainingDistance() {
    if (!_wantsPath) return 0.f;
    if (!_hasPath) return INFINITE_DISTANCE;
    float corners[DISTANCE_CORNERS * 3];
    unsigned char flags[DISTANCE_CORNERS];
    dtPolyRef polygons[DISTANCE_CORNERS];
    const int count = _corridor.findCorners(corners, flags, polygons, DISTANCE_CORNERS, &_surface->Query(),
                                            &_surface->Filter());
    Vector3 from = Position();
    float distance = 0.f;
    for (int i = 0; i < count; ++i) {
        // For an agent at the origin with corners at (3, 0, 0) and (3, 0, 4), the sum is 3 + 4 =
        // 7.
        distance += glm::distance(from, At(&corners[static_cast<std::size_t>(i) * 3]));
        from = At(&corners[static_cast<std::size_t>(i) * 3]);
    }
    // Corners beyond the lookahead: the rest is at least the straight way to the end.
    if (count == 0 || (flags[count - 1] & DT_STRAIGHTPATH_END) == 0) {
        distance += glm::distance(from, At(_corridor.getTarget()));
    }
    return distance;
}

// Picks a velocity towards the next corner, limits it by speed and acceleration, and lets the
// corridor carry out the move. Returns the point reached, or the unchanged position when the agent
// stays put.
Vector3 AgentMotion::Step(const NavMeshAgent& agent, const Vector3& push, float deltaTime) {
    const Vector3 position = Position();
    // The deltaTime test also protects the division that turns the move back into a velocity.
    if (!_hasPath || agent.IsStopped() || deltaTime <= 0.f) {
        _velocity = Vector3(0.f);
        return position;
    }
    float corners[STEER_CORNERS * 3];
    unsigned char flags[STEER_CORNERS];
    dtPolyRef polygons[STEER_CORNERS];
    const int count = _corridor.findCorners(corners, flags, polygons, STEER_CORNERS, &_surface->Query(),
                                            &_surface->Filter());
    // findCorners leaves out corners the agent already stands on, so none are left once it is at
    // the target.
    if (count == 0) {
        _velocity = Vector3(0.f);
        return position;
    }
    const bool endInSight = (flags[count - 1] & DT_STRAIGHTPATH_END) != 0;
    // Stays infinite while the end is beyond the corners found, which keeps the stopping rules
    // below from acting on a partial distance.
    float toStop = INFINITE_DISTANCE;
    if (endInSight) {
        float distance = 0.f;
        Vector3 from = position;
        for (int i = 0; i < count; ++i) {
            distance += glm::distance(from, At(&corners[static_cast<std::size_t>(i) * 3]));
            from = At(&corners[static_cast<std::size_t>(i) * 3]);
        }
        toStop = distance - agent.StoppingDistance();
        if (toStop <= ARRIVED) {
            _velocity = Vector3(0.f);
            return position;
        }
    }

    Vector3 heading = At(corners) - position;
    // Steering is horizontal only; the height comes from the mesh when the corridor moves.
    heading.y = 0.f;
    const float headingLength = glm::length(heading);
    float speed = agent.Speed();
    // Braking so that at this deceleration it comes to rest just at the stopping point.
    if (agent.AutoBraking() && endInSight) {
        // From v * v = 2 * a * d: with an acceleration of 8 and 1 left to go, the speed is at most
        // 4.
        speed = std::min(speed, std::sqrt(2.f * agent.Acceleration() * toStop));
    }
    Vector3 desired = headingLength > 1e-5f ? heading * (speed / headingLength) : Vector3(0.f);
    desired += push;
    const float desiredLength = glm::length(desired);
    // Capped after the push is added, so neighbours can turn the agent aside but not drive it
    // beyond its own speed.
    if (desiredLength > agent.Speed()) desired *= agent.Speed() / desiredLength;

    Vector3 change = desired - Vector3(_velocity.x, 0.f, _velocity.z);
    const float maxChange = agent.Acceleration() * deltaTime;
    const float changeLength = glm::length(change);
    // Starting, turning and slowing share this limit: an acceleration of 8 over 0.02 allows a
    // change of 0.16 per step.
    if (changeLength > maxChange) change *= maxChange / changeLength;
    Vector3 velocity = Vector3(_velocity.x, 0.f, _velocity.z) + change;

    Vector3 step = velocity * deltaTime;
    const float stepLength = glm::length(step);
    // Heading straight for the end: never run past the stopping point.
    if (endInSight && count == 1 && stepLength > toStop) step *= toStop / stepLength;
    const Vector3 wanted = position + step;
    // Slides along the mesh and may stop short at its edge. It also drops the polygons left behind
    // from the front of the corridor.
    _corridor.movePosition(&wanted.x, &_surface->Query(), &_surface->Filter());
    const Vector3 reached = Position();
    // Taken from the distance really covered, so an agent held by a wall does not build up speed
    // against it. It includes the climb, which is why y is removed where the velocity is read
    // above.
    _velocity = (reached - position) / deltaTime;

    _optimizeTimer -= deltaTime;
    if (_optimizeTimer <= 0.f) {
        _optimizeTimer = OPTIMIZE_INTERVAL;
        // Looks for a straight shortcut towards the farthest corner found. It runs at intervals
        // because it casts a ray over the mesh.
        _corridor.optimizePathVisibility(&corners[static_cast<std::size_t>(count - 1) * 3],
                                         OPTIMIZE_RANGE_RADII * agent.Radius(), &_surface->Query(),
                                         &_surface->Filter());
    }
    return reached;
}

}  // namespace Engine
