// Owning the Detour mesh and query, nearest-point lookups and triangles for drawing.
#include "platform/navigation/NavMeshData.h"

#include <stdexcept>

#include <DetourAlloc.h>

namespace Engine {
namespace {

// Owns a Detour mesh made from a single tile, together with the query and filter used to search
// it. The constructor takes over the tile buffer whether it succeeds or throws, and the query
// keeps pointing at the mesh, so the mesh is made first and freed last. Lookups go through the
// query, while counting and drawing walk the mesh's tile slots directly.
constexpr int MAX_SEARCH_NODES = 2048;

}  // namespace

NavMeshData::NavMeshData(unsigned char* tileData, int tileDataSize) {
    _mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh frees the buffer itself, but only once the tile has been
    // added.
    if (_mesh == nullptr || dtStatusFailed(_mesh->init(tileData, tileDataSize, DT_TILE_FREE_DATA))) {
        // A tile that was not added still belongs to us.
        dtFree(tileData);
        dtFreeNavMesh(_mesh);
        throw std::runtime_error("navigation mesh could not take its tile");
    }
    _query = dtAllocNavMeshQuery();
    if (_query == nullptr || dtStatusFailed(_query->init(_mesh, MAX_SEARCH_NODES))) {
        // A throwing constructor never reaches the destructor, so both objects are freed here.
        // Freeing the mesh also frees the tile it now owns; a separate dtFree would free it twice.
        dtFreeNavMeshQuery(_query);
        dtFreeNavMesh(_mesh);
        throw std::runtime_error("navigation query could not start");
    }
    // Includes every flag bit and excludes none, so any polygon with at least one flag passes and
    // one with flags 0 does not.
    _filter.setIncludeFlags(0xffff);
    _filter.setExcludeFlags(0);
}

NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

// On failure polygon is 0 and nearest keeps its old value. Halfextents reach both ways from the
// point: 2 in y searches from 2 below to 2 above.
bool NavMeshData::FindNearest(const Vector3& point, const Vector3& halfExtents, dtPolyRef& polygon,
                              Vector3& nearest) const {
    polygon = 0;
    float found[3];
    const dtStatus status = _query->findNearestPoly(&point.x, &halfExtents.x, &_filter, &polygon, found);
    // Detour reports success even when the search box holds no polygon, so the reference has to be
    // tested too.
    if (dtStatusFailed(status) || polygon == 0) return false;
    nearest = Vector3(found[0], found[1], found[2]);
    return true;
}

int NavMeshData::PolygonCount() const {
    const dtNavMesh& mesh = *_mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Tile slots that hold no tile have a null header.
        if (tile != nullptr && tile->header != nullptr) count += tile->header->polyCount;
    }
    return count;
}

std::vector<Vector3> NavMeshData::Triangles() const {
    std::vector<Vector3> corners;
    const dtNavMesh& mesh = *_mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (tile == nullptr || tile->header == nullptr) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Off-mesh connections are links without a surface and have no detail mesh to read.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (int k = 0; k < detail.triCount; ++k) {
                // Each detail triangle takes four bytes: three corner indices and one of edge
                // flags. In a polygon with 4 vertices, index 2 means its own third vertex, while
                // index 5 means the detail vertex at vertBase + 1.
                const unsigned char* triangle = &tile->detailTris[(detail.triBase + k) * 4];
                for (int corner = 0; corner < 3; ++corner) {
                    // Detail indices below the polygon's vertex count name the polygon's own vertices.
                    const float* v =
                        triangle[corner] < poly.vertCount
                            ? &tile->verts[poly.verts[triangle[corner]] * 3]
                            : &tile->detailVerts[(detail.vertBase + triangle[corner] - poly.vertCount) * 3];
                    corners.emplace_back(v[0], v[1], v[2]);
                }
            }
        }
    }
    return corners;
}

}  // namespace Engine
