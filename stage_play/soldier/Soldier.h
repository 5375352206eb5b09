// A soldier riding a floor model: limp when its floor is knocked out, launched at the goal enemy in the goal
// game, where it runs on the navigation surface, hits the enemy and can be stomped to death.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "stage_play/settings/SoldierData.h"

namespace Assets::MainGame::InGame::Soldiers {

class Soldier : public Engine::Cloneable<Soldier, Engine::Component> {
  public:
    enum class AnimState : std::int32_t { Idle = 0, Run = 1, Attack = 2 };

    static constexpr const char* STATE = "State";
    // A dead or limp soldier is destroyed this long after.
    static constexpr float DEAD_LIFETIME = 5.f;
    // Re-planning runs on every 10th frame after launch.
    static constexpr int REPLAN_FRAMES = 10;
    static constexpr float LAUNCH_HEIGHT = -0.4f;
    static constexpr float LAUNCH_SCALE = 0.2f;
    static constexpr float GROW_SECONDS = 0.1f;

    explicit Soldier(int level = 1) : _level(level) {}

    struct Parts {
        Engine::Animator* anim = nullptr;
        std::vector<Engine::Collider*> dollColliders;
        std::vector<Engine::Rigidbody*> dollRigidbodys;
        Engine::GameObject* modelRoot = nullptr;
        Engine::GameObject* eff = nullptr;
    };
    void SetParts(const Parts& parts);

    int Level() const { return _level; }
    float Atk() const { return _data.atk; }
    float HP() const { return _hp; }
    float Range() const { return _range; }
    Engine::NavMeshAgent* Agent() const { return _agent.Get(); }
    Engine::Animator* Anim() const { return _anim.Get(); }
    bool IsDead() const { return _isDead; }
    bool IsLaunch() const { return _isLaunch; }

    // Shows the soldier small at launchPos; it grows, then runs at the enemy.
    void Launch(const Engine::Vector3& launchPos);
    // Its floor left the tower: the body falls under physics.
    void Drop();
    void Damage(float amount);
    void Dead();
    void ChangeAnim(AnimState state);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Routine TakeSettings();
    void ReplanAttack();

    int _level;
    SoldierData _data;
    float _range = 0.f;
    float _hp = 0.f;
    Engine::Handle<Engine::Animator> _anim;
    Engine::Handle<Engine::NavMeshAgent> _agent;
    std::vector<Engine::Handle<Engine::Collider>> _dollColliders;
    std::vector<Engine::Handle<Engine::Rigidbody>> _dollRigidbodys;
    Engine::Handle<Engine::GameObject> _modelRoot;
    Engine::Handle<Engine::GameObject> _eff;
    bool _isDead = false;
    float _deadTime = 0.f;
    bool _isLaunch = false;
    std::uint64_t _frameCount = 0;
};

}  // namespace Assets::MainGame::InGame::Soldiers
