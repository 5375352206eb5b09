// Every authored stage: a ray straight down from 0.8 above any point of a centre line finds that part's road.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_construction/files/StageCatalogueReader.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_construction/stages/Goal.h"
#include "stage_construction/stages/StageObject.h"
#include "support/RuntimeFixture.h"

using namespace Assets::MainGame::InGame::Stages;
using Assets::MainGame::InGame::FieldObjects::ColliderInfo;

namespace {

// Loads the stage catalogue, instantiates each stage in turn and walks the routes of its road
// pieces and its goal. Each segment is sampled about every half unit, and a ray cast down from
// just above the sample must land on the very part that the segment names. One stage stands at a
// time: it is destroyed before the next is made.
constexpr float FOOT_HEIGHT = 0.8f;
constexpr float SPACING = 0.5f;

// The road part a downward ray from above the point lands on, or null.
const RoadParts* RoadBelow(const Engine::Vector3& point) {
    // A miss, a collider without info, another type and a missing root all end as null, so the
    // caller needs just one comparison to report them.
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(point + Engine::VECTOR3_UP * FOOT_HEIGHT, -Engine::VECTOR3_UP, hit))
        return nullptr;
    const auto* info = hit.collider->GetComponent<ColliderInfo>();
    if (info == nullptr || info->Type != "Road" || !info->RootObj) return nullptr;
    return info->RootObj->GetComponent<RoadParts>();
}

}  // namespace

class StageRoadRaycast : public RuntimeFixture {};

TEST_F(StageRoadRaycast, EveryCentreLinePointHasItsOwnPartBelow) {
    const StageDatabase catalogue =
        StageCatalogueReader::Load(std::filesystem::path(TR_SOURCE_DIR) / "assets" / "stages");
    int probes = 0;
    for (const StageElement& element : catalogue.Stages()) {
        StageObject& stage = Engine::GameObject::Instantiate(element.MainStage());
        Step();
        std::vector<const RoadBase*> pieces;
        for (const auto& piece : stage.Roads()) pieces.push_back(piece.Get());
        // The goal is tested as one more piece, so in a failure message the highest piece number
        // is the goal.
        pieces.push_back(stage.GetGoal());
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            for (const RoadRoute& route : pieces[p]->Routes()) {
                for (const RoadRoute::Segment& segment : route.Segments()) {
                    // Points halfway between samples keep off the joints, where either neighbour may answer.
                    const int samples = std::max(1, static_cast<int>(std::ceil(segment.length / SPACING)));
                    for (int i = 0; i < samples; ++i) {
                        // A segment 1.2 long gets ceil(2.4) = 3 samples, at 1/6, 1/2 and 5/6. One
                        // of zero length still gets its middle.
                        const float fraction = (static_cast<float>(i) + 0.5f) / static_cast<float>(samples);
                        const Engine::Vector3 point = segment.path.PointAt(fraction);
                        EXPECT_EQ(RoadBelow(point), segment.part)
                            << element.MainStage().GetGameObject().Name() << ", piece " << p << ", part '"
                            << segment.part->GetGameObject().Name() << "' at " << fraction;
                        ++probes;
                    }
                }
            }
        }
        // Left standing, its roads could answer the next stage's rays.
        Engine::DestroyImmediate(&stage.GetGameObject());
    }
    // With no stages or empty routes the loops would pass without checking anything, so a minimum
    // count is required.
    EXPECT_GT(probes, 5000);
}
