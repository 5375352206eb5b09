// The floor template.
#include "stage_play/scene/FloorTemplate.h"

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "stage_construction/field/ColliderDelegator.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_play/scene/StoreyModels.h"
#include "stage_play/soldier/SoldierModel.h"
#include "stage_play/tower/TowerFloor.h"

namespace Assets::MainGame::Scene {

using InGame::Players::FloorModel;
using InGame::Players::TowerFloor;

// Assembles one storey as a template object and hands its ownership to the caller. The root holds
// what the whole floor shares: trigger, tag, delegator and kinematic body. Each rank gets a child
// with its own meshes and soldiers, and TowerFloor is given all the parts at the end.
std::unique_ptr<Engine::GameObject> FloorTemplate::Build() {
    auto root = Engine::GameObject::CreateTemplate("Floor");
    // The centre is raised by half the slab, so the box reaches from the root's origin up to 0.25
    // and its bottom rests where the floor stands.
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
        FloorModel& floorModel = model.AddComponent<FloorModel>();
        floorModel.SetMeshes(StoreyModels::Build(model.GetTransform(), rank));
        std::vector<InGame::Soldiers::Soldier*> soldiers;
        for (int i = 0; i < SOLDIERS_PER_FLOOR; ++i) {
            // Centres the row on the model: with three soldiers the offsets are -0.35, 0 and 0.35.
            const float x =
                SOLDIER_SPACING * (static_cast<float>(i) - static_cast<float>(SOLDIERS_PER_FLOOR - 1) / 2.f);
            soldiers.push_back(
                &InGame::Soldiers::SoldierModel::Build(model.GetTransform(), rank, {x, SOLDIER_FOOT, 0.f}));
        }
        floorModel.SetSoldiers(soldiers);
        // The template starts out as rank 1; the other models are built but inactive.
        model.SetActive(rank == 1);
        models.push_back(&floorModel);
    }
    // Comes last because it needs every model, and the list must stay in rank order: index 0 holds
    // rank 1.
    root->AddComponent<TowerFloor>().SetParts(collider, body, models);
    return root;
}

}  // namespace Assets::MainGame::Scene
