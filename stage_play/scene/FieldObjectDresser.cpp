// Brings a stage template's field object markers to life.
#include "stage_play/scene/FieldObjectDresser.h"

#include <map>

#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render_state/MeshShapes.h"
#include "platform/ui/WorldLabel.h"
#include "stage_construction/field/ColliderDelegator.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_construction/field/FieldObjectMarker.h"
#include "stage_play/enemy/EnemyModel.h"
#include "stage_play/field/Bomb.h"
#include "stage_play/field/Coin.h"
#include "stage_play/field/Explosion.h"
#include "stage_play/field/Gate.h"
#include "stage_play/field/Obstacle.h"
#include "stage_play/scene/ScenePieces.h"

namespace Assets::MainGame::Scene {

using namespace InGame::FieldObjects;
using Kind = FieldObjectMarker::Kind;

namespace {

const Engine::Color GOOD{0.3f, 0.8f, 1.f, 0.6f};
const Engine::Color BAD{1.f, 0.35f, 0.3f, 0.6f};

Gate& DressGate(FieldObjectMarker& marker, const Engine::GameObject* effect) {
    Engine::GameObject& object = marker.GetGameObject();
    Engine::Transform& transform = object.GetTransform();
    Engine::BoxCollider& hitBox = ScenePieces::Trigger(transform, "HitBox", FieldObjectDresser::GATE_SIZE,
                                                       {0.f, FieldObjectDresser::GATE_SIZE.y / 2.f, 0.f});
    auto& delegator = hitBox.GetGameObject().AddComponent<ColliderDelegator>();
    const bool good = marker.BuffValue() > 0.f;
    ScenePieces::Box(transform, "Frame", FieldObjectDresser::GATE_SIZE,
                     {0.f, FieldObjectDresser::GATE_SIZE.y / 2.f, 0.f}, good ? GOOD : BAD);
    Engine::GameObject& label = Engine::GameObject::Create("TxtBuff", transform);
    label.GetTransform().SetLocalPosition({0.f, FieldObjectDresser::GATE_LABEL_HEIGHT, 0.f});
    auto& text = label.AddComponent<Engine::WorldLabel>();
    text.SetBold(true);
    Gate& gate = object.AddComponent<Gate>();
    gate.SetParts({&text, &delegator, effect});
    gate.SetBuff(static_cast<GameParams::BuffType>(marker.GetGateType()), marker.BuffValue());
    return gate;
}

void DressObstacle(FieldObjectMarker& marker) {
    Engine::GameObject& object = marker.GetGameObject();
    const FieldObjectDresser::ObstacleShape shape = FieldObjectDresser::ShapeOf(marker.ObstacleId());
    Engine::GameObject& body = Engine::GameObject::Create("Collider", object.GetTransform());
    body.AddComponent<Engine::BoxCollider>(shape.center, shape.size);
    body.AddComponent<ColliderInfo>(GameParams::ObjType::Obstacle.data(), &object);
    ScenePieces::Box(object.GetTransform(), "Model", shape.size, shape.center, {0.45f, 0.45f, 0.5f, 1.f});
    auto& anim = object.AddComponent<Engine::Animator>();
    object.AddComponent<Obstacle>(marker.ObstacleId(), &anim);
}

void DressBomb(FieldObjectMarker& marker) {
    Engine::GameObject& object = marker.GetGameObject();
    Engine::Transform& transform = object.GetTransform();
    const Engine::Vector3 center{0.f, FieldObjectDresser::BOMB_SIZE.y / 2.f, 0.f};
    Engine::GameObject& model = Engine::GameObject::Create("Model", transform);
    model.GetTransform().SetLocalPosition(center);
    model.AddComponent<Engine::MeshRenderer>(
        Engine::MeshShapes::Sphere(0.45f),
        std::make_shared<Engine::Material>("Bomb", Engine::Color{0.1f, 0.1f, 0.1f, 1.f}));
    Engine::BoxCollider& volume =
        ScenePieces::Trigger(transform, "Coll", FieldObjectDresser::BOMB_SIZE, center);
    auto& delegator = volume.GetGameObject().AddComponent<ColliderDelegator>();
    Engine::GameObject& blast = Engine::GameObject::Create("Explosion", transform);
    blast.GetTransform().SetLocalPosition(center);
    Engine::GameObject& eff = Engine::GameObject::Create("Eff", blast.GetTransform());
    ScenePieces::Burst(eff, 40, {1.f, 0.6f, 0.1f, 1.f});
    eff.SetActive(false);
    auto& explosion = blast.AddComponent<Explosion>(&eff);
    object.AddComponent<Bomb>().SetParts({&explosion, &model, &delegator});
}

void DressCoin(FieldObjectMarker& marker) {
    Engine::GameObject& object = marker.GetGameObject();
    Engine::GameObject& model = Engine::GameObject::Create("Model", object.GetTransform());
    model.GetTransform().SetLocalPosition({0.f, 0.6f, 0.f});
    model.AddComponent<Engine::MeshRenderer>(
        Engine::MeshShapes::Cylinder(0.3f, 0.08f),
        std::make_shared<Engine::Material>("Coin", Engine::Color{1.f, 0.85f, 0.2f, 1.f}));
    object.AddComponent<Coin>();
}

}  // namespace

FieldObjectDresser::ObstacleShape FieldObjectDresser::ShapeOf(int id) {
    switch (id) {
        // A bar across the height of the second floor from the bottom.
        case 2:
            return {{1.2f, 0.9f, 0.5f}, {0.f, 1.5f, 0.f}};
        // A wall as high as the three bottom floors.
        case 3:
            return {{1.f, 2.9f, 0.5f}, {0.f, 1.45f, 0.f}};
        // A low block: the bottom floor.
        default:
            return {{1.2f, 0.9f, 0.5f}, {0.f, 0.45f, 0.f}};
    }
}

void FieldObjectDresser::Dress(Engine::GameObject& stage, const Engine::GameObject* gateEffect) {
    std::map<const FieldObjectMarker*, Gate*> gates;
    for (FieldObjectMarker* marker : stage.GetComponentsInChildren<FieldObjectMarker>(true)) {
        switch (marker->GetKind()) {
            case Kind::GATE:
                gates[marker] = &DressGate(*marker, gateEffect);
                break;
            case Kind::OBSTACLE:
                DressObstacle(*marker);
                break;
            case Kind::BOMB:
                DressBomb(*marker);
                break;
            case Kind::COIN:
                DressCoin(*marker);
                break;
            case Kind::ENEMY:
                InGame::Enemies::EnemyModel::Build(marker->GetGameObject());
                break;
        }
    }
    for (auto& [marker, gate] : gates) {
        if (const FieldObjectMarker* pair = marker->PairGate()) gate->SetPairGate(gates.at(pair));
    }
}

}  // namespace Assets::MainGame::Scene
