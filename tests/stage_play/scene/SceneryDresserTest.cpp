// The land and its trees beside a stage's road: nothing grows on any branch, the land reaches past every
// road end, and the same stage is always dressed the same way.
#include "stage_play/scene/SceneryDresser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render_state/MeshRenderer.h"
#include "stage_construction/files/StageFileReader.h"
#include "stage_construction/road/RoadParts.h"
#include "support/RuntimeFixture.h"

using Assets::MainGame::InGame::Stages::RoadParts;
using Assets::MainGame::InGame::Stages::StageFileReader;
using Assets::MainGame::Scene::SceneryDresser;

namespace {

// Bends, a fork whose branches part and meet again, and a bonus road: every way a tree could stray onto.
const char* const STAGE = R"({
  "pieces": [
    {"kind": "road", "parts": [{"kind": "straight", "length": 30},
                               {"kind": "curve", "angle": 60, "radius": 20},
                               {"kind": "curve", "angle": -60, "radius": 20}]},
    {"kind": "fork", "right": [{"kind": "straight", "length": 20}], "left": [{"kind": "straight", "length": 20}]},
    {"kind": "bonus", "level": 6, "enter": [{"kind": "straight", "length": 10}],
     "right": [{"kind": "straight", "length": 24}], "left": [{"kind": "straight", "length": 24}]}
  ],
  "objects": [],
  "goal": {"length": 60, "goalLine": 4, "tower": 12, "giant": 40, "width": 8}
})";

// Reads one fixed stage, dresses it with land, trees and road markings, and checks the meshes that
// result. The cases pick meshes by the names of their objects and turn the vertices into world
// points, which are then held against the road's paths or against a second dressing. A mesh
// renamed in the dresser would no longer be found here, so the cases also check that the points
// they rely on exist.
class SceneryDresserTest : public RuntimeFixture {
  protected:
    // Reads and dresses a new stage on each call and hands its ownership to the caller, so two
    // results share no objects and can be compared.
    std::unique_ptr<Engine::GameObject> DressedStage() {
        auto stage = StageFileReader::Read(STAGE, "scenery test");
        SceneryDresser::Dress(*stage);
        return stage;
    }

    // The world points of every mesh the dresser added whose name is one of names.
    static std::vector<Engine::Vector3> PointsOf(Engine::GameObject& stage,
                                                 const std::vector<std::string>& names) {
        std::vector<Engine::Vector3> points;
        for (Engine::MeshRenderer* renderer : stage.GetComponentsInChildren<Engine::MeshRenderer>(true)) {
            const std::string& name = renderer->GetGameObject().Name();
            if (std::find(names.begin(), names.end(), name) == names.end()) continue;
            const Engine::Matrix4& toWorld = renderer->GetTransform().LocalToWorldMatrix();
            for (const Engine::Vector3& v : renderer->GetMesh()->Vertices()) {
                // Vertices are stored in the mesh's own space. The 1 in the fourth place makes the
                // matrix apply its translation too; with 0 all meshes would gather around the
                // origin.
                points.emplace_back(toWorld * Engine::Vector4(v, 1.f));
            }
        }
        return points;
    }
};

TEST_F(SceneryDresserTest, NoTreeOrBushStandsOnAnyBranchOfTheRoad) {
    auto stage = DressedStage();
    const auto trunks = PointsOf(*stage, {"Trunks", "Bushes"});
    // With no points the loops below would pass without checking anything.
    ASSERT_GT(trunks.size(), 100u);
    for (const RoadParts* part : stage->GetComponentsInChildren<RoadParts>(true)) {
        // A fork or bonus part has more than one path, and a tree clear of one branch may still
        // stand on another.
        for (int branch = 0; branch < part->BranchCount(); ++branch) {
            const auto path = part->Path(branch);
            for (const Engine::Vector3& point : trunks) {
                Engine::Vector3 level = point;
                // Brings the point to the height of the path, so that the distance is measured
                // along the ground. Otherwise a vertex high up a trunk would seem farther from the
                // road than the trunk is.
                level.y = path.Start().y;
                ASSERT_GT(path.DistanceTo(level), part->Width() / 2.f)
                    << "a tree at " << point.x << ", " << point.z;
            }
        }
    }
}

TEST_F(SceneryDresserTest, TheLandReachesPastEveryRoadEndAndLiesUnderTheRoad) {
    auto stage = DressedStage();
    const auto ground = PointsOf(*stage, {"Ground"});
    ASSERT_FALSE(ground.empty());
    // Both corners start from a real ground point; starting from zero would count the origin as
    // land even where there is none.
    Engine::Vector3 low = ground.front();
    Engine::Vector3 high = ground.front();
    for (const Engine::Vector3& p : ground) {
        // glm takes the smaller value per component, so low and high are the corners of a bounding
        // box and need not be vertices themselves.
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    for (const RoadParts* part : stage->GetComponentsInChildren<RoadParts>(true)) {
        const Engine::Vector3 end = part->Path(0).End();
        // Half the margin is asked for on each of the four sides, which leaves the dresser some
        // freedom in where exactly the land stops.
        EXPECT_LT(low.x, end.x - SceneryDresser::GROUND_MARGIN / 2.f);
        EXPECT_GT(high.x, end.x + SceneryDresser::GROUND_MARGIN / 2.f);
        EXPECT_LT(low.z, end.z - SceneryDresser::GROUND_MARGIN / 2.f);
        EXPECT_GT(high.z, end.z + SceneryDresser::GROUND_MARGIN / 2.f);
        // Compares the highest ground point of the whole stage, not the one nearest to this road
        // end.
        EXPECT_LT(high.y, end.y) << "the land must lie under the road surface";
    }
}

TEST_F(SceneryDresserTest, TheSameStageIsDressedTheSameWay) {
    // Both stages are dressed in the same process, so anything the first dressing leaves behind,
    // such as an advanced random sequence, would show up in the second.
    auto first = DressedStage();
    auto second = DressedStage();
    const std::vector<std::string> all{"Ground",    "KerbRed",    "KerbWhite",  "Dashes", "GrassLight",
                                       "GrassDark", "Trunks",     "Pines",      "Leaves", "Bushes",
                                       "Arena",     "FinishDark", "FinishLight"};
    for (const std::string& name : all) {
        SCOPED_TRACE(name);
        const auto a = PointsOf(*first, {name});
        const auto b = PointsOf(*second, {name});
        // Two empty lists are equal too, so a name that matches nothing must fail here.
        EXPECT_FALSE(a.empty());
        // Exact comparison, with no tolerance and in vertex order.
        EXPECT_EQ(a, b);
    }
}

}  // namespace
