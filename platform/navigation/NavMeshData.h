// A built navigation mesh with its query object; the Detour side of a navigation surface.
#pragma once

#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/math/Vector.h"

namespace Engine {

class NavMeshData {
  public:
    // Takes the tile data made by dtCreateNavMeshData.
    NavMeshData(unsigned char* tileData, int tileDataSize);
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;
    ~NavMeshData();

    dtNavMeshQuery& Query() { return *_query; }
    const dtQueryFilter& Filter() const { return _filter; }

    // The nearest point on the mesh within halfExtents of point; false when there is none.
    bool FindNearest(const Vector3& point, const Vector3& halfExtents, dtPolyRef& polygon,
                     Vector3& nearest) const;
    int PolygonCount() const;
    // Three corners per triangle of the detailed surface, for drawing.
    std::vector<Vector3> Triangles() const;

  private:
    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtQueryFilter _filter;
};

}  // namespace Engine
