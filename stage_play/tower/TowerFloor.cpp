// One floor of the runner's tower.
#include "stage_play/tower/TowerFloor.h"

#include <glm/geometric.hpp>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_play/driver/GameSceneManager.h"
#include "stage_play/runner/Player.h"
#include "stage_play/settings/GameParams.h"

namespace Assets::MainGame::InGame::Players {

using FieldObjects::ColliderInfo;

// Shows the model that fits a floor's years, and later detaches the floor and throws it as a free
// body. Init has to come before GetLevelStatus, since it creates the level status whose changes
// drive ChangeModel. A trigger contact passes through the delegator to OnObstacleEnter, which asks
// the runner to give the floor up and starts the countdown that Update finishes. Drop and
// Explosion differ in origin and force but share Release. A copy takes only the rank and the part
// handles and needs its own Init, because the status has a listener that captures the floor it was
// made for.
TowerFloor::TowerFloor(const TowerFloor& other)
    : Cloneable(other),
      Rank(other.Rank),
      _collider(other._collider),
      _colliderDelegator(other._colliderDelegator),
      _rigidbody(other._rigidbody),
      _models(other._models) {}

void TowerFloor::SetParts(Engine::Collider& collider, Engine::Rigidbody& rigidbody,
                          const std::vector<FloorModel*>& models) {
    _collider = &collider;
    _rigidbody = &rigidbody;
    _models.assign(models.begin(), models.end());
}

void TowerFloor::Awake() {
    if (!_collider) return;
    _colliderDelegator = _collider->GetComponent<FieldObjects::ColliderDelegator>();
    if (_colliderDelegator) {
        // The handler captures this floor, so each copy has to install its own here.
        _colliderDelegator->EventTriggerEnter = [this](Engine::Collider& other) { OnObstacleEnter(other); };
    }
}

void TowerFloor::Init(int years) {
    _levelStatus.emplace(years);
    _levelStatus->OnLevelChanged.Add(*this, [this](std::int32_t level, std::int32_t) { ChangeModel(level); });
    _settings = GameSceneManager::Inst->GameSettings().TowerSettings;
    // Creating the status raises no event, so the first model is chosen by a direct call.
    ChangeModel(years);
}

void TowerFloor::ChangeModel(int years) {
    if (!_settings) _settings = GameSceneManager::Inst->GameSettings().TowerSettings;
    Rank = _settings->FindModelRank(years);
    for (std::size_t i = 0; i < _models.size(); ++i) {
        // Ranks count from 1, so rank 2 shows index 1 and hides the rest. A rank without a
        // matching index hides every model, and ActiveModel then returns null.
        if (_models[i]) _models[i]->GetGameObject().SetActive(Rank == static_cast<int>(i) + 1);
    }
}

LevelStatus& TowerFloor::GetLevelStatus() {
    if (!_levelStatus)
        throw std::logic_error("floor '" + GetGameObject().Name() + "' has not been initialised");
    return *_levelStatus;
}

FloorModel* TowerFloor::ActiveModel() const {
    for (const auto& model : _models) {
        if (model && model->GetGameObject().ActiveSelf()) return model.Get();
    }
    return nullptr;
}

std::vector<Soldier*> TowerFloor::Soldiers() const {
    FloorModel* model = ActiveModel();
    return model != nullptr ? model->LiveSoldiers() : std::vector<Soldier*>{};
}

void TowerFloor::OnObstacleEnter(Engine::Collider& other) {
    const auto* info = other.GetComponent<ColliderInfo>();
    if (info == nullptr || info->Type != GameParams::ObjType::Obstacle) return;
    Player* player = Player::Inst.Get();
    // Nothing is recorded unless the runner gives the floor up, so a refused hit starts no
    // countdown.
    if (player == nullptr || !player->RemoveFloor(*this)) return;
    _removeTime = Engine::Time::GameTime();
    _isRemoved = true;
    _collisionPos = other.ClosestPoint(GetTransform().Position());
}

void TowerFloor::Update() {
    if (_isRemoved && Engine::Time::GameTime() - _removeTime >= REMOVED_LIFETIME) {
        // Cleared before the destroy request, so the request is made once.
        _isRemoved = false;
        Engine::Destroy(&GetGameObject());
    }
}

void TowerFloor::Drop() {
    Release(_collisionPos, _settings ? _settings->CollisionForce : 0.f);
}

void TowerFloor::Explosion(const Engine::Vector3& pos) {
    Release(pos, _settings ? _settings->ExplosionForce : 0.f);
}

void TowerFloor::Release(const Engine::Vector3& origin, float force) {
    // A kinematic body does not respond to forces, so this has to precede AddForce.
    if (_rigidbody) _rigidbody->SetKinematic(false);
    if (_collider) _collider->SetTrigger(false);
    GetTransform().SetParent(nullptr, true);
    const Engine::Vector3 away = GetTransform().Position() - origin;
    const float distance = glm::length(away);
    // An offset of 3 and 4 units on two axes has length 5 and gives the direction 0.6 and 0.8. A
    // floor practically at the origin gets a zero direction, and so no push, instead of a division
    // by almost nothing.
    const Engine::Vector3 direction = distance > 0.00001f ? away / distance : Engine::Vector3{0.f};
    if (_rigidbody) _rigidbody->AddForce(direction * force, Engine::ForceMode::Impulse);
    if (FloorModel* model = ActiveModel()) model->DropSoldiers();
}

void TowerFloor::ChangeColor() {
    if (FloorModel* model = ActiveModel()) model->StartRoutine(model->ChangeColor());
}

void TowerFloor::RemapReferences(const Engine::CloneMap& map) {
    // A copy starts with the source's handles; passing each through the map lets it refer to the
    // copied parts instead.
    _collider.Remap(map);
    _colliderDelegator.Remap(map);
    _rigidbody.Remap(map);
    for (auto& model : _models) model.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Players
