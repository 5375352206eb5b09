// The navigation tiles of recent builds by their exact input.
#include "platform/navigation/NavMeshTileCache.h"

namespace Engine {

// Keeps finished tiles in a deque ordered by last use, so that a repeated build can reuse one.
// Find compares the full input rather than a hash and moves a match to the front; Store adds at
// the front and drops from the back. A new build setting that affects the tile has to be compared
// in SameInput as well, or a tile built with another value would be returned.
bool NavMeshTileCache::SameInput(const Entry& entry, const NavMeshGeometry& geometry,
                                 const NavMeshBuildSettings& settings) {
    const NavMeshBuildSettings& kept = entry.settings;
    return kept.agentRadius == settings.agentRadius && kept.agentHeight == settings.agentHeight &&
           kept.agentClimb == settings.agentClimb && kept.agentSlope == settings.agentSlope &&
           kept.voxelSize == settings.voxelSize && kept.minRegionArea == settings.minRegionArea &&
           entry.indices == geometry.Indices() && entry.walkable == geometry.WalkableTriangles() &&
           entry.vertices == geometry.Vertices();
}

const std::vector<unsigned char>* NavMeshTileCache::Find(const NavMeshGeometry& geometry,
                                                         const NavMeshBuildSettings& settings) {
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        if (!SameInput(*entry, geometry, settings)) continue;
        if (entry != _entries.begin()) {
            Entry found = std::move(*entry);
            _entries.erase(entry);
            _entries.push_front(std::move(found));
        }
        // Points into the cache: use or copy it before the next Find or Store, which may move or
        // drop the entry.
        return &_entries.front().tile;
    }
    return nullptr;
}

void NavMeshTileCache::Store(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                             const unsigned char* tile, int tileSize) {
    _entries.push_front(Entry{geometry.Vertices(), geometry.Indices(), geometry.WalkableTriangles(), settings,
                              std::vector<unsigned char>(tile, tile + tileSize)});
    // With 16 kept, a seventeenth pushes out the one unused for longest.
    if (_entries.size() > CAPACITY) _entries.pop_back();
}

}  // namespace Engine
