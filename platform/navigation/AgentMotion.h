// One agent's place on a navigation mesh: its path corridor, path request state and velocity.
#pragma once

#include <DetourPathCorridor.h>

#include "platform/math/Vector.h"

namespace Engine {

class NavMeshAgent;
class NavMeshData;

class AgentMotion {
  public:
    AgentMotion();
    AgentMotion(const AgentMotion&) = delete;
    AgentMotion& operator=(const AgentMotion&) = delete;

    bool IsPlaced() const { return _surface != nullptr; }
    NavMeshData* Surface() const { return _surface; }
    void Place(NavMeshData& surface, dtPolyRef polygon, const Vector3& point);
    // Off the mesh; a wanted path is asked for again once placed.
    void Unplace();
    Vector3 Position() const;
    // Whether the object was put somewhere else than where the agent last left it.
    bool MovedFrom(const Vector3& position) const;
    void Wrote(const Vector3& position) { _written = position; }

    void WantPath(const Vector3& destination);
    // The wanted path is asked for again from where the agent now stands.
    void Repath();
    void ClearPath();
    void ComputePath();
    const Vector3& Destination() const { return _destination; }
    bool WantsPath() const { return _wantsPath; }
    bool Pending() const { return _wantsPath && !_hasPath && !_failed; }
    bool HasPath() const { return _hasPath; }
    bool Partial() const { return _partial; }
    bool Queued() const { return _queued; }
    void SetQueued(bool queued) { _queued = queued; }
    float RemainingDistance();

    const Vector3& Velocity() const { return _velocity; }
    // One step along the corridor, pushed by push (a velocity); returns the new surface position.
    Vector3 Step(const NavMeshAgent& agent, const Vector3& push, float deltaTime);

  private:
    static constexpr int MAX_PATH = 256;

    NavMeshData* _surface = nullptr;
    dtPathCorridor _corridor;
    Vector3 _written{0.f};
    Vector3 _destination{0.f};
    Vector3 _velocity{0.f};
    float _optimizeTimer = 0.f;
    bool _wantsPath = false;
    bool _hasPath = false;
    bool _partial = false;
    bool _failed = false;
    bool _queued = false;
};

}  // namespace Engine
