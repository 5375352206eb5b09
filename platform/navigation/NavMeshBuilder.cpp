// The Recast pipeline: voxelise, filter, erode by the agent radius, regions, contours, polygons, detail.
#include "platform/navigation/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/core/Debug.h"

namespace Engine {
namespace {

// Turns gathered triangles and agent settings into a Detour tile and wraps it in NavMeshData.
// Settings are checked first, then a cache may supply a finished tile; otherwise the triangles
// pass through the Recast stages in a fixed order, each reading what the one before produced.
// RecastParts holds the intermediate results, so an early return from any stage releases them.
// Failures after validation are logged and come back as null, while unusable settings throw.
constexpr int MAX_VERTICES_PER_POLYGON = 6;
constexpr float MAX_EDGE_LENGTH = 12.f;
// Counted in cells, unlike the edge length above, which is in world units and is divided by the
// cell size in MakeConfig.
constexpr float MAX_SIMPLIFICATION_ERROR = 1.3f;
// Detour's filter passes only polygons that share a flag bit with its include mask, so a polygon
// with flags 0 can't be found or crossed.
constexpr unsigned short WALKABLE_FLAG = 1;

// Owns the Recast intermediates of one build. Members start null and the Recast free functions
// accept null, so a build may stop after any stage. Copying is deleted because two owners would
// free the same objects twice.
struct RecastParts {
    RecastParts() = default;
    RecastParts(const RecastParts&) = delete;
    RecastParts& operator=(const RecastParts&) = delete;
    ~RecastParts() {
        rcFreeHeightField(heightfield);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
    rcHeightfield* heightfield = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polygons = nullptr;
    rcPolyMeshDetail* detail = nullptr;
};

// Converts world-unit settings to the cell counts Recast works in. Needs validated settings: a
// positive radius keeps the cell size above zero when no voxel size is given, and the sizes below
// divide by it.
rcConfig MakeConfig(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    rcConfig config{};
    config.cs = settings.voxelSize > 0.f ? settings.voxelSize : settings.agentRadius / 3.f;
    config.ch = config.cs * 0.5f;
    config.walkableSlopeAngle = settings.agentSlope;
    // Height and radius round up and climb rounds down, so the voxel agent is never smaller or a
    // better climber than asked. With the defaults a cell is about 0.167 wide and 0.083 high: a
    // climb of 0.4 is 4.8 cells and becomes 4, about 0.33. A climb below one cell height becomes
    // 0.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(MAX_EDGE_LENGTH / config.cs);
    config.maxSimplificationError = MAX_SIMPLIFICATION_ERROR;
    // An area, so it is divided by the square of the cell size to give a number of cells.
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    // Detour stores at most six vertices per polygon and refuses a tile made with more.
    config.maxVertsPerPoly = MAX_VERTICES_PER_POLYGON;
    config.detailSampleDist = config.cs * 6.f;
    config.detailSampleMaxError = config.ch;
    const MeshBounds bounds = geometry.Bounds();
    for (int axis = 0; axis < 3; ++axis) {
        config.bmin[axis] = bounds.min[axis];
        config.bmax[axis] = bounds.max[axis];
    }
    // Room above the highest surface for the agent to stand on it.
    config.bmax[1] += settings.agentHeight;
    // Needs the final bounds and cell size; it derives the grid's width and depth from the x and z
    // extents.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Returns the null that Build hands on, so a failing stage can log and leave in one statement.
std::unique_ptr<NavMeshData> Fail(const std::string& step) {
    Debug::LogError("NavMeshSurface: build failed at " + step);
    return nullptr;
}

// The navigation mesh frees its tile, so it gets a copy of the kept one.
std::unique_ptr<NavMeshData> FromKeptTile(const std::vector<unsigned char>& kept) {
    // Allocated with dtAlloc because Detour releases the tile with dtFree; memory from new or a
    // vector could not be handed over.
    auto* tile = static_cast<unsigned char*>(dtAlloc(static_cast<int>(kept.size()), DT_ALLOC_PERM));
    if (tile == nullptr) return Fail("navigation data");
    std::copy(kept.begin(), kept.end(), tile);
    try {
        return std::make_unique<NavMeshData>(tile, static_cast<int>(kept.size()));
    } catch (const std::runtime_error& error) {
        // Nothing to free here: the NavMeshData constructor has already released the tile when it
        // throws.
        return Fail(error.what());
    }
}

}  // namespace

void NavMeshBuilder::Validate(const NavMeshBuildSettings& settings) {
    // Written as negated > so that NaN is refused along with zero and negative values.
    if (!(settings.agentRadius > 0.f) || !(settings.agentHeight > 0.f)) {
        throw std::invalid_argument("navigation agent needs a positive radius and height");
    }
    if (settings.agentClimb < 0.f || settings.voxelSize < 0.f || settings.minRegionArea < 0.f) {
        throw std::invalid_argument("navigation build settings cannot be negative");
    }
    // 0 is allowed but 90 is not, as a vertical wall can't count as walkable ground.
    if (settings.agentSlope < 0.f || settings.agentSlope >= 90.f) {
        throw std::invalid_argument("navigation slope must lie within 0 to 90 degrees");
    }
}

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshGeometry& geometry,
                                                   const NavMeshBuildSettings& settings,
                                                   NavMeshTileCache* cache) {
    // Runs before the empty and cache checks, so bad settings throw whatever the geometry is.
    Validate(settings);
    if (geometry.Empty()) {
        Debug::LogWarning("NavMeshSurface: no geometry to build from");
        return nullptr;
    }
    if (cache != nullptr) {
        if (const std::vector<unsigned char>* kept = cache->Find(geometry, settings))
            return FromKeptTile(*kept);
    }
    rcConfig config = MakeConfig(geometry, settings);
    // False turns off Recast's own logging and timers; failures are reported through Fail instead.
    rcContext context(false);
    RecastParts parts;

    parts.heightfield = rcAllocHeightfield();
    if (parts.heightfield == nullptr ||
        !rcCreateHeightfield(&context, *parts.heightfield, config.width, config.height, config.bmin,
                             config.bmax, config.cs, config.ch)) {
        return Fail("heightfield");
    }
    // Every triangle starts as unwalkable, and the marking below only raises those whose normal
    // points up steeply enough. A floor wound to face down therefore stays unwalkable.
    std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.TriangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.Vertices().data(),
                            geometry.VertexCount(), geometry.Indices().data(), geometry.TriangleCount(),
                            areas.data());
    // Blocking triangles lose the mark the slope test may have given them, so this must follow the
    // marking. They are still rasterised below, and so remain obstacles that take up space.
    const auto& walkable = geometry.WalkableTriangles();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!walkable[i]) areas[i] = RC_NULL_AREA;
    }
    if (!rcRasterizeTriangles(&context, geometry.Vertices().data(), geometry.VertexCount(),
                              geometry.Indices().data(), areas.data(), geometry.TriangleCount(),
                              *parts.heightfield, config.walkableClimb)) {
        return Fail("rasterising");
    }
    // The order matters: this pass makes low obstacles within the climb walkable again and could
    // undo the ledge pass if run after it. The ledge pass then removes spans beside drops deeper
    // than the climb, and the last one those without headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *parts.heightfield);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *parts.heightfield);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *parts.heightfield);

    parts.compact = rcAllocCompactHeightfield();
    if (parts.compact == nullptr ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *parts.heightfield,
                                   *parts.compact)) {
        return Fail("compact heightfield");
    }
    // Shrinks the walkable area by the radius, so the agent's centre can follow the mesh border
    // without its body entering a wall.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *parts.compact)) return Fail("erosion");
    // Layer partitioning: a third faster than watershed regions, without the slivers of monotone ones.
    if (!rcBuildLayerRegions(&context, *parts.compact, 0, config.minRegionArea)) return Fail("regions");
    parts.contours = rcAllocContourSet();
    if (parts.contours == nullptr || !rcBuildContours(&context, *parts.compact, config.maxSimplificationError,
                                                      config.maxEdgeLen, *parts.contours)) {
        return Fail("contours");
    }
    parts.polygons = rcAllocPolyMesh();
    if (parts.polygons == nullptr ||
        !rcBuildPolyMesh(&context, *parts.contours, config.maxVertsPerPoly, *parts.polygons)) {
        return Fail("polygons");
    }
    // Not a stage failure, so it is only a warning; leaving here also keeps an empty mesh away
    // from Detour, and nothing is cached.
    if (parts.polygons->npolys == 0) {
        Debug::LogWarning("NavMeshSurface: the geometry has no walkable area for the agent");
        return nullptr;
    }
    // Adds height samples from the compact field, since the flat polygons alone would cut through
    // uneven ground.
    parts.detail = rcAllocPolyMeshDetail();
    if (parts.detail == nullptr ||
        !rcBuildPolyMeshDetail(&context, *parts.polygons, *parts.compact, config.detailSampleDist,
                               config.detailSampleMaxError, *parts.detail)) {
        return Fail("detail mesh");
    }
    rcPolyMesh& polygons = *parts.polygons;
    // Recast leaves the polygon flags at zero, and without this step queries would reject the
    // whole mesh.
    for (int i = 0; i < polygons.npolys; ++i) {
        polygons.flags[i] = polygons.areas[i] == RC_WALKABLE_AREA ? WALKABLE_FLAG : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // These three are in world units, not the cell counts used in the config. Detour keeps them in
    // the tile header.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // Builds the bounding volume tree that lets nearest-polygon searches skip most of a tile.
    params.buildBvTree = true;
    unsigned char* tileData = nullptr;
    int tileDataSize = 0;
    // Copies what it needs into one new buffer, so the Recast parts can be freed when Build
    // returns.
    if (!dtCreateNavMeshData(&params, &tileData, &tileDataSize)) return Fail("navigation data");
    // Must come before the mesh is made: from then on the buffer belongs to NavMeshData, which
    // frees it if construction fails.
    if (cache != nullptr) cache->Store(geometry, settings, tileData, tileDataSize);
    try {
        return std::make_unique<NavMeshData>(tileData, tileDataSize);
    } catch (const std::runtime_error& error) {
        return Fail(error.what());
    }
}

}  // namespace Engine
