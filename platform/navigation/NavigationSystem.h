// Engine service for navigation: the built surfaces, path requests and moving every live agent.
#pragma once

#include <deque>
#include <vector>

#include "platform/core/LiveList.h"
#include "platform/core/Object.h"
#include "platform/core/RuntimeService.h"
#include "platform/math/Vector.h"
#include "platform/navigation/NavMeshTileCache.h"

namespace Engine {

class NavMeshAgent;
class NavMeshData;

class NavigationSystem : public RuntimeService {
  public:
    static constexpr ServiceSlot SLOT = ServiceSlot::Navigation;

    // How far from a point the mesh is searched for a place to stand or a destination.
    static constexpr Vector3 SEARCH_HALF_EXTENTS{2.f, 4.f, 2.f};
    // Paths computed per frame; further requests wait (still pending) for the next frames.
    static constexpr int MAX_PATHS_PER_FRAME = 32;
    // How hard overlapping agents push apart, as a share of their speed.
    static constexpr float SEPARATION_WEIGHT = 2.f;

    void AddSurface(NavMeshData& surface);
    // Agents standing on it leave it and look for a surface again.
    void RemoveSurface(NavMeshData& surface);

    void AddAgent(NavMeshAgent& agent) { _agents.Add(agent); }
    void RemoveAgent(NavMeshAgent& agent) { _agents.Remove(agent); }
    std::size_t AgentCount() const { return _agents.Size(); }

    // Puts the agent on the surface point nearest to point, and its object there; false when no
    // surface is within reach.
    bool Place(NavMeshAgent& agent, const Vector3& point);
    void QueuePath(NavMeshAgent& agent);
    // Surfaces built from the same input again (every reload of a stage) take the kept tile.
    NavMeshTileCache& TileCache() { return _tileCache; }

    // Agents that were moved by hand are placed again, paths computed, then every agent steps.
    void Animate(float deltaTime) override;

  private:
    struct Walker {
        NavMeshAgent* agent;
        Vector3 position;
        NavMeshData* surface;
    };

    void Prepare(NavMeshAgent& agent);
    void ComputePaths();
    Vector3 Separation(std::size_t index) const;
    void Move(const Walker& walker, const Vector3& push, float deltaTime);

    std::vector<NavMeshData*> _surfaces;
    NavMeshTileCache _tileCache;
    LiveList<NavMeshAgent> _agents;
    std::deque<Handle<NavMeshAgent>> _requests;
    std::vector<Walker> _walkers;
};

}  // namespace Engine
