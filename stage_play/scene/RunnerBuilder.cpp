// Builds the runner by code.
#include "stage_play/scene/RunnerBuilder.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "stage_construction/field/ColliderDelegator.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_play/scene/RunnerFigure.h"
#include "stage_play/scene/ScenePieces.h"

namespace Assets::MainGame::Scene {

using InGame::Players::Player;

Player& RunnerBuilder::Build(const InGame::Players::TowerFloor& floor) {
    Engine::GameObject& runner = Engine::GameObject::Create("Player");
    runner.GetTransform().SetPosition(START);
    Engine::Transform& root = runner.GetTransform();
    auto& foot = Engine::GameObject::Create("Foot", root).AddComponent<InGame::Players::PlayerFoot>();
    Engine::GameObject& model = Engine::GameObject::Create("ModelRoot", root);
    // The floors stand on the road: the tower root sits at the foot of the runner.
    Engine::GameObject& tower = Engine::GameObject::Create("TowerRoot", model.GetTransform());
    tower.GetTransform().SetLocalPosition({0.f, -HEIGHT, 0.f});
    Engine::BoxCollider& body =
        ScenePieces::Trigger(model.GetTransform(), "Body", BODY_SIZE, {0.f, BODY_SIZE.y / 2.f - HEIGHT, 0.f});
    body.GetGameObject().AddComponent<Engine::Rigidbody>().SetKinematic(true);
    body.GetGameObject().AddComponent<InGame::FieldObjects::ColliderInfo>(GameParams::ObjType::Player.data(),
                                                                          &runner);
    auto& delegator = body.GetGameObject().AddComponent<InGame::FieldObjects::ColliderDelegator>();
    RunnerFigure::Build(model.GetTransform(), {0.f, -HEIGHT, 0.f});
    Engine::GameObject& up = Engine::GameObject::Create("LevelUpEff", model.GetTransform());
    Engine::GameObject& down = Engine::GameObject::Create("LevelDownEff", model.GetTransform());
    Engine::GameObject& label = Engine::GameObject::Create("LevelView", tower.GetTransform());
    label.GetTransform().SetLocalPosition({0.f, LABEL_HEIGHT, 0.f});
    auto& levelView = label.AddComponent<Engine::WorldLabel>();
    levelView.SetBold(true);
    // Smaller than a gate's label up close, so the two stay apart as the runner passes through.
    levelView.SetSize(0.7f);
    // Kept on screen over a very tall tower, it may stand where the tower's top is: it shows over it.
    levelView.SetOnTop(true);
    Player& player = runner.AddComponent<Player>();
    player.SetParts({&foot, &delegator, &model.GetTransform(), &tower.GetTransform(), &floor,
                     &ScenePieces::Burst(up, 30, {0.4f, 1.f, 0.4f, 1.f}),
                     &ScenePieces::Burst(down, 30, {1.f, 0.3f, 0.3f, 1.f}), &levelView});
    player.SetHeight(HEIGHT);
    return player;
}

}  // namespace Assets::MainGame::Scene
