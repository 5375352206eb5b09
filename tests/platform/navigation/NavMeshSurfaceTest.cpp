// Building surfaces at run time: what counts as walkable, what blocks, and what is left out.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/navigation/NavMeshTileCache.h"
#include "platform/navigation/NavigationSystem.h"
#include "support/NavigationFixture.h"

using namespace Engine;

// Builds surfaces from boxes and checks which ground points the resulting triangles cover, what a
// build refuses and when a kept tile is reused. Covers looks straight down and ignores height, so
// the sample points are chosen by x and z around the edges that the agent radius moves inward. The
// cache is tested both through the navigation system, with two equal grounds, and alone with
// hand-made entries.
class NavMeshSurfaceTest : public NavigationFixture {
  protected:
    // Whether some triangle of the built surface lies over the point (x, z).
    static bool Covers(const NavMeshSurface& surface, float x, float z) {
        // A flat list of corners, three in a row for each triangle.
        const auto corners = surface.Triangles();
        // Adding 2 to the index rather than subtracting it from the unsigned size keeps an empty
        // list from wrapping around and being read.
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Vector2 p(x, z);
            const Vector2 a(corners[i].x, corners[i].z);
            const Vector2 b(corners[i + 1].x, corners[i + 1].z);
            const Vector2 c(corners[i + 2].x, corners[i + 2].z);
            // The sign tells on which side of the line from u to v the point w lies, with 0 on the
            // line itself: for u (0, 0), v (1, 0) and w (0, 1) it gives 1.
            const auto side = [](Vector2 u, Vector2 v, Vector2 w) {
                return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
            };
            const float s1 = side(a, b, p);
            const float s2 = side(b, c, p);
            const float s3 = side(c, a, p);
            // Accepts both windings, and a point on an edge counts as covered.
            if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
        }
        return false;
    }
};

TEST_F(NavMeshSurfaceTest, GroundIsWalkableInsideTheAgentRadiusOfItsEdges) {
    NavMeshSurface& surface = MakeGround();
    ASSERT_TRUE(surface.BuildNavMesh());
    EXPECT_GT(surface.PolygonCount(), 0);
    EXPECT_TRUE(Covers(surface, 0.f, 0.f));
    // The ground reaches x 10 and z 20; less the 0.5 radius, its walkable part ends at 9.5 and
    // 19.5, so this point is just inside.
    EXPECT_TRUE(Covers(surface, 9.f, 19.f));
    // Eroded by the 0.5 m radius at the rim.
    EXPECT_FALSE(Covers(surface, 9.8f, 0.f));
    const auto corners = surface.Triangles();
    for (const Vector3& corner : corners) EXPECT_NEAR(corner.y, 0.f, 0.15f);
}

TEST_F(NavMeshSurfaceTest, BlocksAreCutOutAndBlockingSourcesAreNeverWalked) {
    NavMeshSurface& surface = MakeGround();
    AddBlock(surface, {0.f, 1.f, 0.f}, {2.f, 2.f, 2.f});
    // Its top would be a walkable 25 m² if it were walkable.
    GameObject& pad = GameObject::Create("Pad", surface.GetTransform());
    // The pad is 6 by 6, and its top less 0.5 on every side would be 5 by 5.
    pad.GetTransform().SetPosition({5.f, 0.5f, 10.f});
    pad.AddComponent<NavMeshSource>(NavMeshSource::Box({6.f, 1.f, 6.f}, VECTOR3_ZERO, false));
    ASSERT_TRUE(surface.BuildNavMesh());
    // The block ends at z 1 and the radius pushes the cut to 1.5, so 1.4 is out and 2 is in. The
    // point lies beside the block because Covers would also count a walkable top.
    EXPECT_FALSE(Covers(surface, 0.f, 1.4f));
    EXPECT_TRUE(Covers(surface, 0.f, 2.f));
    EXPECT_FALSE(Covers(surface, 5.f, 10.f));
}

TEST_F(NavMeshSurfaceTest, AgentsAndInactiveObjectsAreLeftOut) {
    NavMeshSurface& surface = MakeGround();
    GameObject& walker = AddBlock(surface, {-4.f, 1.f, 0.f}, {2.f, 2.f, 2.f});
    walker.AddComponent<NavMeshAgent>();
    AddBlock(surface, {4.f, 1.f, 0.f}, {2.f, 2.f, 2.f}).SetActive(false);
    ASSERT_TRUE(surface.BuildNavMesh());
    EXPECT_TRUE(Covers(surface, -4.f, 0.f));
    EXPECT_TRUE(Covers(surface, 4.f, 0.f));
}

TEST_F(NavMeshSurfaceTest, NothingToBuildFromIsReportedAndLeavesNoMesh) {
    LogCapture capture;
    NavMeshSurface& empty = GameObject::Create("Empty").AddComponent<NavMeshSurface>();
    EXPECT_FALSE(empty.BuildNavMesh());
    EXPECT_FALSE(empty.HasNavMesh());
    // A ledge narrower than the agent leaves nothing to stand on.
    NavMeshSurface& ledge = GameObject::Create("Ledge").AddComponent<NavMeshSurface>();
    // A width of 0.6 less 0.5 from both sides leaves nothing.
    ledge.GetGameObject().AddComponent<NavMeshSource>(NavMeshSource::Box({0.6f, 0.2f, 10.f}));
    EXPECT_FALSE(ledge.BuildNavMesh());
    // One warning for each of the two failed builds.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
}

TEST_F(NavMeshSurfaceTest, SettingsNoBuildCanUseAreRefused) {
    // Starts from default settings and changes one value, so each refusal below can come only from
    // that value.
    const auto with = [](auto change) {
        NavMeshBuildSettings settings;
        change(settings);
        return settings;
    };
    NavMeshSurface& surface = MakeGround();
    EXPECT_THROW(surface.SetSettings(with([](auto& s) { s.agentRadius = 0.f; })), std::invalid_argument);
    EXPECT_THROW(surface.SetSettings(with([](auto& s) { s.agentSlope = 90.f; })), std::invalid_argument);
    EXPECT_THROW(surface.SetSettings(with([](auto& s) { s.agentClimb = -1.f; })), std::invalid_argument);
    // Thrown by the factory itself, before there is any component or build.
    EXPECT_THROW(NavMeshSource::Box({0.f, 1.f, 1.f}), std::invalid_argument);
}

TEST_F(NavMeshSurfaceTest, AWiderAgentKeepsFurtherFromWalls) {
    NavMeshSurface& surface = MakeGround();
    NavMeshBuildSettings wide;
    wide.agentRadius = 1.5f;
    surface.SetSettings(wide);
    ASSERT_TRUE(surface.BuildNavMesh());
    // With a radius of 1.5 the walkable part ends at x 8.5, between the two sample points.
    EXPECT_FALSE(Covers(surface, 9.f, 0.f));
    EXPECT_TRUE(Covers(surface, 8.f, 0.f));
}

TEST_F(NavMeshSurfaceTest, ARebuildFromTheSameInputTakesTheKeptTileAndAChangedOneBuildsAnew) {
    NavMeshSurface& surface = MakeGround();
    NavMeshTileCache& cache = Runtime::Current().Service<NavigationSystem>().TileCache();
    ASSERT_TRUE(surface.BuildNavMesh());
    const auto built = surface.Triangles();
    // Shows that the cache held nothing before this build; the later counts rest on it.
    ASSERT_EQ(cache.Size(), 1u);

    NavMeshSurface& again = MakeGround();
    ASSERT_TRUE(again.BuildNavMesh());
    // Two grounds made alike give the same input, so the second build adds no tile.
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(again.Triangles(), built);

    AddBlock(again, {0.f, 1.f, 0.f}, {2.f, 2.f, 2.f});
    ASSERT_TRUE(again.BuildNavMesh());
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_FALSE(Covers(again, 0.f, 1.4f));
    // The first surface keeps its own uncut mesh although the changed one lies in the same place.
    EXPECT_TRUE(Covers(surface, 0.f, 1.4f));
}

TEST(NavMeshTileCacheTest, KeepsTheNewestAndForgetsTheOldest) {
    NavMeshTileCache cache;
    const NavMeshBuildSettings settings;
    // One input more than the cache holds, so storing the last must push out exactly one.
    std::vector<NavMeshGeometry> inputs(NavMeshTileCache::CAPACITY + 1);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // The boxes differ only in their x, which is enough to make every input a different key.
        inputs[i].AddBox({static_cast<float>(i), 0.f, 0.f}, {1.f, 1.f, 1.f}, Matrix4(1.f), true);
        // A tile of one byte holding its index lets the lookup below prove which entry came back.
        const unsigned char tile[] = {static_cast<unsigned char>(i)};
        cache.Store(inputs[i], settings, tile, 1);
    }
    EXPECT_EQ(cache.Size(), NavMeshTileCache::CAPACITY);
    EXPECT_EQ(cache.Find(inputs[0], settings), nullptr);
    ASSERT_NE(cache.Find(inputs[1], settings), nullptr);
    EXPECT_EQ(cache.Find(inputs[1], settings)->front(), 1);
    NavMeshBuildSettings wider = settings;
    wider.agentRadius = 1.f;
    // The settings belong to the key: the same geometry with another radius finds nothing.
    EXPECT_EQ(cache.Find(inputs[1], wider), nullptr);
}
