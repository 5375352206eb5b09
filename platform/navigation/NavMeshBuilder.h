// Runs the Recast build over gathered geometry and hands the result to Detour.
#pragma once

#include <memory>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshTileCache.h"

namespace Engine {

class NavMeshBuilder {
  public:
    // Null, with the reason in the log, when nothing walkable came out of it. With a cache, an input
    // built before takes its kept tile instead of a new build, and a new tile is kept.
    static std::unique_ptr<NavMeshData> Build(const NavMeshGeometry& geometry,
                                              const NavMeshBuildSettings& settings,
                                              NavMeshTileCache* cache = nullptr);
    // Throws std::invalid_argument for settings no build can use.
    static void Validate(const NavMeshBuildSettings& settings);
};

}  // namespace Engine
