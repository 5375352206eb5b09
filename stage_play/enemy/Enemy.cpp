// The giant's walk, stomp, fall and kick.
#include "stage_play/enemy/Enemy.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "platform/physics/SphereCollider.h"
#include "progress/UserData.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_construction/stages/Goal.h"
#include "stage_play/driver/GameSceneManager.h"
#include "stage_play/runner/Player.h"
#include "stage_play/soldier/Soldier.h"

namespace Assets::MainGame::InGame::Enemies {

namespace {

using Soldiers::Soldier;

// Drives the goal fight: the giant walks to a point in front of the tower while its sensing sphere
// collects soldiers, and it stops to stomp when one of them is launched. Update picks the states
// and the target, but blows land through Attack and Kick, which animation events call. The fight
// ends through StartFinish, with a win when Damage empties the hit points and a loss when the kick
// lands. Hit points stay 0 and Update idles until TakeSettings has read the stage settings.
GameParams::Phase CurrentPhase() {
    return GameParams::State::Inst.Phase;
}

void StartFinish(bool win) {
    if (GameSceneManager* driver = GameSceneManager::Inst.Get()) {
        driver->StartGameFinish(win);
    } else {
        Engine::Debug::LogError("the run cannot end: there is no stage driver");
    }
}

}  // namespace

void Enemy::SetParts(const Parts& parts) {
    _anim = parts.anim;
    _colliderDelegator = parts.colliderDelegator;
    _hpGauge = parts.hpGauge;
    _foot = parts.foot != nullptr ? &parts.foot->GetGameObject() : nullptr;
}

// SetParts must have run by now: the sensing callback is hooked up here, and without a delegator
// no soldier would be noticed.
void Enemy::Awake() {
    _agent = GetGameObject().GetComponent<Engine::NavMeshAgent>();
    Inst = this;
    if (_colliderDelegator)
        _colliderDelegator->EventTriggerEnter = [this](Engine::Collider& other) { OnSense(other); };
}

void Enemy::OnDestroy() {
    // Another enemy may have claimed Inst in its own Awake before this one is destroyed, so only
    // the current holder clears it.
    if (Inst.Get() == this) Inst = nullptr;
}

void Enemy::Start() {
    StartRoutine(TakeSettings());
}

Engine::Routine Enemy::TakeSettings() {
    co_await Engine::WaitUntil([] { return GameSceneManager::Inst.Get() != nullptr; });
    const auto& settings = GameSceneManager::Inst->GameSettings().EnemySettings;
    if (!settings) throw std::logic_error("the enemy settings are missing");
    // Stage 1 gives exponent 0 and so the plain values; with 100 HP and a coefficient of 1.2,
    // stage 3 gives 100 * 1.2 * 1.2 = 144.
    const float stage = static_cast<float>(User::Data::StageID - 1);
    _hp = _hpMax = settings->HP * std::pow(settings->HpCoefficient, stage);
    _atk = settings->Atk * std::pow(settings->AtkCoefficient, stage);
    _kickForce = settings->KickForce;
    _footSize = settings->FootSize;
    _kickDistance = settings->KickDistance;
    if (_hpGauge) _hpGauge->SetValue(1.f);
    _currentAnim = AnimState::Idle;
    if (_colliderDelegator) {
        if (auto* sphere = _colliderDelegator->GetGameObject().GetComponent<Engine::SphereCollider>())
            sphere->SetRadius(settings->AtkRange);
    }
    if (_agent) _agent->SetSpeed(settings->WalkSpeed);
}

Engine::Vector3 Enemy::KickPoint() const {
    // A goal area above this object in the hierarchy comes first; otherwise the driver's current
    // stage supplies one, and with neither the call throws.
    const auto* goal = GetGameObject().GetComponentInParent<Stages::Goal>();
    if (goal == nullptr) {
        const GameSceneManager* driver = GameSceneManager::Inst.Get();
        const Stages::StageObject* stage = driver != nullptr ? driver->CurrentStageObject() : nullptr;
        goal = stage != nullptr ? stage->GetGoal() : nullptr;
    }
    if (goal == nullptr) throw std::logic_error("the enemy stands in no goal area");
    return goal->TowerPos().Position() + Engine::VECTOR3_FORWARD * _kickDistance;
}

void Enemy::BeginGoalGame() {
    if (_agent) _agent->SetDestination(KickPoint());
    ChangeAnim(AnimState::Walk);
}

void Enemy::OnSense(Engine::Collider& other) {
    const auto* info = other.GetGameObject().GetComponent<FieldObjects::ColliderInfo>();
    if (info == nullptr || info->Type != GameParams::ObjType::Soldier || !info->RootObj) return;
    Soldier* soldier = info->RootObj->GetComponent<Soldier>();
    if (soldier == nullptr || soldier->IsDead()) return;
    // Entering the sphere again must not list a soldier twice, or Attack could hurt it twice in
    // one stomp.
    if (std::find(_soldierList.begin(), _soldierList.end(), soldier) != _soldierList.end()) return;
    _soldierList.emplace_back(soldier);
}

void Enemy::Update() {
    if (CurrentPhase() != GameParams::Phase::GOAL_GAME_PLAY || _hp <= 0.f) return;
    Engine::NavMeshAgent* agent = _agent.Get();
    if (agent != nullptr && agent->RemainingDistance() < KICK_REACH) {
        agent->SetStopped(true);
        // Leaving the play phase makes this branch run once and makes Damage ignore later hits;
        // the loss itself is declared when the Kick clip reaches its event.
        GameParams::State::Inst.Phase = GameParams::Phase::GOAL_GAME_END;
        if (Players::Player* player = Players::Player::Inst.Get()) {
            player->Defeat();
        } else {
            Engine::Debug::LogError("the enemy has no tower to kick");
        }
        ChangeAnim(AnimState::Kick);
        return;
    }
    // A target is chosen on every tenth fight frame; in between the last choice stands unless
    // RemoveFromTargetList clears it.
    if (++_frameCount % RETARGET_FRAMES == 0) ChooseTarget();
    Soldier* target = _target.Get();
    if (target == nullptr) return;
    ChangeAnim(AnimState::Stomp);
    Engine::Transform& transform = GetTransform();
    const Engine::Quaternion look = Engine::Rotation::LookRotation(
        target->GetTransform().Position() - transform.Position(), Engine::VECTOR3_UP);
    // Each frame closes a tenth of the remaining angle: toward a still target 90 degrees become
    // 81, then 72.9.
    transform.SetRotation(Engine::Rotation::Slerp(transform.Rotation(), look, TURN));
}

void Enemy::ChooseTarget() {
    Engine::NavMeshAgent* agent = _agent.Get();
    const bool anyLaunched = std::any_of(_soldierList.begin(), _soldierList.end(),
                                         [](const auto& soldier) { return soldier && soldier->IsLaunch(); });
    if (!anyLaunched) {
        _target = nullptr;
        ChangeAnim(AnimState::Walk);
        if (agent != nullptr) agent->SetStopped(false);
        return;
    }
    if (agent != nullptr) agent->SetStopped(true);
    const Engine::Vector3 own = GetTransform().Position();
    Soldier* nearest = nullptr;
    float best = 0.f;
    for (const auto& handle : _soldierList) {
        Soldier* soldier = handle.Get();
        if (soldier == nullptr) continue;
        const Engine::Vector3 away = soldier->GetTransform().Position() - own;
        const float distance = glm::dot(away, away);
        if (nearest == nullptr || distance < best) {
            nearest = soldier;
            best = distance;
        }
    }
    _target = nearest;
}

void Enemy::Attack() {
    Soldier* target = _target.Get();
    if (target == nullptr) return;
    const Engine::Vector3 centre = target->GetTransform().Position();
    // Squared to compare with the squared distance below: a foot size of 2 gives 4, so a soldier
    // 1.5 away (2.25) is hurt and one 2.5 away (6.25) is not.
    const float reach = _footSize * _footSize;
    // Loops over a copy, because a RemoveFromTargetList call made while damage is dealt would
    // erase from _soldierList and break the iteration.
    const std::vector<Engine::Handle<Soldier>> nearby = _soldierList;
    for (const auto& handle : nearby) {
        Soldier* soldier = handle.Get();
        if (soldier == nullptr || soldier == target) continue;
        const Engine::Vector3 away = soldier->GetTransform().Position() - centre;
        if (glm::dot(away, away) < reach) soldier->Damage(_atk);
    }
    target->Damage(_atk);
}

void Enemy::Damage(float amount) {
    if (CurrentPhase() != GameParams::Phase::GOAL_GAME_PLAY) return;
    _hp -= amount;
    if (_hpGauge) _hpGauge->SetValue(_hpMax > 0.f ? _hp / _hpMax : 0.f);
    if (_hp > 0.f) return;
    // A fallen giant slides no further along its path.
    if (_agent) _agent->SetStopped(true);
    ChangeAnim(AnimState::Down);
    StartFinish(true);
}

void Enemy::Kick() {
    Players::Player* player = Players::Player::Inst.Get();
    if (player != nullptr && _foot) {
        player->Kick(_foot->GetTransform().Position(), _kickForce);
    } else {
        Engine::Debug::LogError("the enemy's kick finds no tower");
    }
    // Runs even when the tower or foot is absent; otherwise the run would stay in GOAL_GAME_END
    // with no result.
    StartFinish(false);
}

void Enemy::RemoveFromTargetList(Soldier* sld) {
    if (_target.Get() == sld) _target = nullptr;
    std::erase_if(_soldierList, [sld](const auto& soldier) { return soldier.Get() == sld; });
}

void Enemy::ChangeAnim(AnimState state) {
    // Update asks for Stomp on each frame with a target, so a repeated state stops here and leaves
    // the animator alone.
    if (state == _currentAnim) return;
    _currentAnim = state;
    float speed = 1.f;
    if (state == AnimState::Walk && _agent) {
        const float scale = GetTransform().LocalScale().x;
        // Matches the steps to the ground covered, with a larger giant stepping more slowly: agent
        // speed 3 at scale 2 gives 3 / 1.5 / 2 = 1, the clip's own rate.
        speed = scale != 0.f ? _agent->Speed() / BASE_SPEED / scale : 1.f;
    }
    if (!_anim) return;
    _anim->SetSpeed(speed);
    _anim->SetInteger(STATE, static_cast<int>(state));
}

Soldiers::Soldier* Enemy::Target() const {
    return _target.Get();
}

std::vector<Soldiers::Soldier*> Enemy::SoldierList() const {
    std::vector<Soldier*> list;
    for (const auto& soldier : _soldierList)
        if (soldier) list.push_back(soldier.Get());
    return list;
}

void Enemy::RemapReferences(const Engine::CloneMap& map) {
    _anim.Remap(map);
    _agent.Remap(map);
    _colliderDelegator.Remap(map);
    for (auto& soldier : _soldierList) soldier.Remap(map);
    _target.Remap(map);
    _hpGauge.Remap(map);
    _foot.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Enemies
