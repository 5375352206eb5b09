// The floor template.
#include "stage_play/scene/FloorTemplate.h"

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "stage_construction/field/ColliderDelegator.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_play/scene/ScenePieces.h"
#include "stage_play/soldier/SoldierModel.h"
#include "stage_play/tower/TowerFloor.h"

namespace Assets::MainGame::Scene {

using InGame::Players::FloorModel;
using InGame::Players::TowerFloor;

namespace {

// Higher ranks look grander: wider and warmer.
constexpr std::array<Engine::Color, TowerSettings::MAX_MODEL_RANK> RANK_COLORS{
    Engine::Color{0.75f, 0.72f, 0.66f, 1.f}, Engine::Color{0.55f, 0.75f, 0.95f, 1.f},
    Engine::Color{0.95f, 0.75f, 0.35f, 1.f}, Engine::Color{0.95f, 0.45f, 0.85f, 1.f}};

}  // namespace

std::unique_ptr<Engine::GameObject> FloorTemplate::Build() {
    auto root = Engine::GameObject::CreateTemplate("Floor");
    auto& collider = root->AddComponent<Engine::BoxCollider>(Engine::Vector3{0.f, SLAB / 2.f, 0.f},
                                                             Engine::Vector3{SIZE.x, SLAB, SIZE.z});
    collider.SetTrigger(true);
    root->AddComponent<InGame::FieldObjects::ColliderInfo>(TowerFloor::COLLIDER_TAG, root.get());
    root->AddComponent<InGame::FieldObjects::ColliderDelegator>();
    auto& body = root->AddComponent<Engine::Rigidbody>();
    body.SetKinematic(true);
    std::vector<FloorModel*> models;
    for (int rank = 1; rank <= TowerSettings::MAX_MODEL_RANK; ++rank) {
        Engine::GameObject& model =
            Engine::GameObject::Create("Model" + std::to_string(rank), root->GetTransform());
        const float width = SIZE.x * (0.8f + 0.05f * static_cast<float>(rank));
        Engine::MeshRenderer& mesh =
            ScenePieces::Box(model.GetTransform(), "Mesh", {width, SIZE.y * 0.96f, width},
                             {0.f, SIZE.y / 2.f, 0.f}, RANK_COLORS[static_cast<std::size_t>(rank - 1)]);
        FloorModel& floorModel = model.AddComponent<FloorModel>();
        floorModel.SetMeshes({&mesh});
        std::vector<InGame::Soldiers::Soldier*> soldiers;
        for (int i = 0; i < SOLDIERS_PER_FLOOR; ++i) {
            const float x =
                SOLDIER_SPACING * (static_cast<float>(i) - static_cast<float>(SOLDIERS_PER_FLOOR - 1) / 2.f);
            soldiers.push_back(
                &InGame::Soldiers::SoldierModel::Build(model.GetTransform(), rank, {x, SOLDIER_FOOT, 0.f}));
        }
        floorModel.SetSoldiers(soldiers);
        model.SetActive(rank == 1);
        models.push_back(&floorModel);
    }
    root->AddComponent<TowerFloor>().SetParts(collider, body, models);
    return root;
}

}  // namespace Assets::MainGame::Scene
