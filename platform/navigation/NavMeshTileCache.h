// The navigation tiles of recent builds by their exact input: a stage's ground is rebuilt from the same
// geometry on every reload, and the result of the same input is the same tile.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"

namespace Engine {

class NavMeshTileCache {
  public:
    // Enough for the goal grounds of a whole cycle of stages, so that a second cycle builds none.
    static constexpr std::size_t CAPACITY = 16;

    // The tile built before from this very geometry and these settings; null when there is none.
    const std::vector<unsigned char>* Find(const NavMeshGeometry& geometry,
                                           const NavMeshBuildSettings& settings);
    // Keeps a copy of the tile; the oldest entry goes when the cache is full.
    void Store(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
               const unsigned char* tile, int tileSize);
    std::size_t Size() const { return _entries.size(); }

  private:
    struct Entry {
        std::vector<float> vertices;
        std::vector<int> indices;
        std::vector<bool> walkable;
        NavMeshBuildSettings settings;
        std::vector<unsigned char> tile;
    };

    static bool SameInput(const Entry& entry, const NavMeshGeometry& geometry,
                          const NavMeshBuildSettings& settings);

    // Newest first.
    std::deque<Entry> _entries;
};

}  // namespace Engine
