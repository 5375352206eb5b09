// The soldier's life: riding, limp, launched, attacking, dead.
#include "stage_play/soldier/Soldier.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/math/Rotation.h"
#include "platform/tween/Tween.h"
#include "stage_play/driver/GameSceneManager.h"
#include "stage_play/enemy/Enemy.h"

namespace Assets::MainGame::InGame::Soldiers {

namespace {

// Takes a soldier from riding, through limp or launched, to its removal, with _isLaunch and
// _isDead deciding what Update does. Launch sets the first flag once the soldier has grown, and
// Update then calls ReplanAttack at intervals to switch between running and attacking. Drop and
// Dead both set the second flag and stamp _deadTime, after which Update does nothing but wait to
// destroy the object. The enemy is looked up afresh for each use, and every caller handles its
// absence.
Enemies::Enemy* CurrentEnemy() {
    return Enemies::Enemy::Inst.Get();
}

}  // namespace

void Soldier::SetParts(const Parts& parts) {
    _anim = parts.anim;
    _dollColliders.assign(parts.dollColliders.begin(), parts.dollColliders.end());
    _dollRigidbodys.assign(parts.dollRigidbodys.begin(), parts.dollRigidbodys.end());
    _modelRoot = parts.modelRoot;
    _eff = parts.eff;
}

void Soldier::Awake() {
    for (auto& collider : _dollColliders)
        if (collider) collider->SetTrigger(true);
    for (auto& body : _dollRigidbodys)
        if (body) body->SetKinematic(true);
    _agent = GetGameObject().GetComponent<Engine::NavMeshAgent>();
    _isDead = false;
}

void Soldier::Start() {
    StartRoutine(TakeSettings());
}

Engine::Routine Soldier::TakeSettings() {
    // The scene manager may not exist yet when Start runs, so the settings are fetched in a
    // routine. Until it finishes, hit points, damage and range are still 0.
    co_await Engine::WaitUntil([] { return GameSceneManager::Inst.Get() != nullptr; });
    const auto& settings = GameSceneManager::Inst->GameSettings().SoldierSettings;
    if (!settings) throw std::logic_error("the soldier settings are missing");
    _data = settings->GetData(_level);
    _hp = _data.hp;
    _range = settings->AtkRange;
}

void Soldier::Launch(const Engine::Vector3& launchPos) {
    Engine::Transform& transform = GetTransform();
    // Only x and z come from launchPos; its y is ignored in favour of the fixed height.
    transform.SetPosition({launchPos.x, LAUNCH_HEIGHT, launchPos.z});
    transform.SetLocalRotation(Engine::QUATERNION_IDENTITY);
    transform.SetLocalScale(Engine::Vector3{LAUNCH_SCALE});
    GetGameObject().SetActive(true);
    // The tween finishes later, when the soldier may already be destroyed, so the callback holds a
    // handle it can test and not a bare this.
    Engine::Handle<Soldier> self = this;
    Engine::Tween::Scale(transform, 1.f, GROW_SECONDS).SetLink(GetGameObject()).OnComplete([self] {
        if (!self) return;
        if (Enemies::Enemy* enemy = CurrentEnemy(); enemy != nullptr && self->_agent) {
            self->_agent->SetDestination(enemy->GetTransform().Position());
        } else {
            Engine::Debug::LogWarning("a launched soldier has no enemy to run at");
        }
        self->_isLaunch = true;
        self->ChangeAnim(AnimState::Run);
    });
}

void Soldier::Drop() {
    for (auto& collider : _dollColliders)
        if (collider) collider->SetTrigger(false);
    for (auto& body : _dollRigidbodys)
        if (body) body->SetKinematic(false);
    if (_anim) Engine::Destroy(_anim.Get());
    _isDead = true;
    _deadTime = Engine::Time::GameTime();
}

void Soldier::Damage(float amount) {
    _hp -= amount;
    if (_hp <= 0.f) Dead();
}

void Soldier::Dead() {
    if (_modelRoot) _modelRoot->SetActive(false);
    if (_eff) _eff->SetActive(true);
    _isDead = true;
    _deadTime = Engine::Time::GameTime();
    // The object lingers for DEAD_LIFETIME, so the agent is switched off and the enemy's list
    // cleared of it now, not when it is destroyed.
    if (_agent) _agent->SetEnabled(false);
    if (Enemies::Enemy* enemy = CurrentEnemy()) enemy->RemoveFromTargetList(this);
}

void Soldier::ChangeAnim(AnimState state) {
    // Drop destroys the animator, hence the test. The enum's number is what the controller's
    // transitions compare with.
    if (_anim) _anim->SetInteger(STATE, static_cast<int>(state));
}

void Soldier::Update() {
    if (_isDead) {
        // A soldier that died at game time 12 goes in the first update at 17 or later;
        // IsDestroying keeps the request from being repeated.
        if (!IsDestroying() && Engine::Time::GameTime() - _deadTime >= DEAD_LIFETIME)
            Engine::Destroy(&GetGameObject());
        return;
    }
    if (!_isLaunch) return;
    // Counted up before the test, so the first re-plan comes on frame 10 after launch, not on the
    // first.
    ++_frameCount;
    if (_frameCount % REPLAN_FRAMES != 0) return;
    ReplanAttack();
}

void Soldier::ReplanAttack() {
    Enemies::Enemy* enemy = CurrentEnemy();
    Engine::NavMeshAgent* agent = _agent.Get();
    if (enemy == nullptr || agent == nullptr) return;
    const Engine::Vector3 target = enemy->GetTransform().Position();
    // The distance left along the path, not the straight line, chooses between running and
    // attacking; a distance equal to the range attacks.
    if (agent->RemainingDistance() > _range) {
        agent->SetDestination(target);
        if (agent->IsStopped()) {
            agent->SetStopped(false);
            ChangeAnim(AnimState::Run);
        }
        return;
    }
    // The animation changes only when the agent goes from moving to stopped, so later checks in
    // range leave the attack state alone.
    if (!agent->IsStopped()) {
        agent->SetStopped(true);
        ChangeAnim(AnimState::Attack);
    }
    Engine::Transform& transform = GetTransform();
    transform.SetRotation(Engine::Rotation::LookRotation(target - transform.Position(), Engine::VECTOR3_UP));
    // The agent stays stopped until a later check finds the path long again.
    if (glm::distance(transform.Position(), target) > _range) agent->SetDestination(target);
}

void Soldier::RemapReferences(const Engine::CloneMap& map) {
    // A cloned soldier must point at its own parts and not at those of the soldier it was copied
    // from, so a newly added handle needs a line here too.
    _anim.Remap(map);
    _agent.Remap(map);
    for (auto& collider : _dollColliders) collider.Remap(map);
    for (auto& body : _dollRigidbodys) body.Remap(map);
    _modelRoot.Remap(map);
    _eff.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Soldiers
