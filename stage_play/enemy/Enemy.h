// The goal enemy: a giant that walks at the tower once the goal game begins, stomps the nearest launched
// soldier in its sensing sphere, and either falls (the run is won) or kicks the tower over (lost).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/navigation/NavMeshAgent.h"
// Slider.h reads its fill rectangle through a handle and needs the full type.
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "stage_construction/field/ColliderDelegator.h"

namespace Assets::MainGame::InGame::Soldiers {
class Soldier;
}

namespace Assets::MainGame::InGame::Enemies {

class Enemy : public Engine::Cloneable<Enemy, Engine::Component> {
  public:
    enum class AnimState : std::int32_t { Idle = 0, Walk = 1, Stomp = 2, Kick = 3, Down = 4 };

    static constexpr const char* STATE = "State";
    // The walking speed at which the walk animation plays at its own rate.
    static constexpr float BASE_SPEED = 1.5f;
    static constexpr int RETARGET_FRAMES = 10;
    // Share of the turn toward the target made each frame.
    static constexpr float TURN = 0.1f;
    // The kick begins once the path to the kick point is this short.
    static constexpr float KICK_REACH = 1.f;

    // The enemy of the current stage; set when it is created.
    static inline Engine::Handle<Enemy> Inst;

    struct Parts {
        Engine::Animator* anim = nullptr;
        // The sensing sphere's delegator; the sphere collider is on its object.
        FieldObjects::ColliderDelegator* colliderDelegator = nullptr;
        Engine::Slider* hpGauge = nullptr;
        Engine::Transform* foot = nullptr;
    };
    void SetParts(const Parts& parts);

    // Walks to the kick point in front of the tower.
    void BeginGoalGame();
    // Only during the fight; at 0 the enemy falls and the run is won.
    void Damage(float amount);
    // The stomp lands: the target and the soldiers near it are hurt.
    void Attack();
    // The kick lands: the tower scatters and the run is lost.
    void Kick();
    void RemoveFromTargetList(Soldiers::Soldier* sld);
    void ChangeAnim(AnimState state);

    float HP() const { return _hp; }
    float HPMax() const { return _hpMax; }
    float AtkPower() const { return _atk; }
    Soldiers::Soldier* Target() const;
    std::vector<Soldiers::Soldier*> SoldierList() const;
    AnimState CurrentAnim() const { return _currentAnim; }
    Engine::NavMeshAgent* Agent() const { return _agent.Get(); }
    Engine::Slider* HpGauge() const { return _hpGauge.Get(); }
    // Where the kick point lies: KickDistance in front of the tower position along the world forward.
    Engine::Vector3 KickPoint() const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Routine TakeSettings();
    void OnSense(Engine::Collider& other);
    void ChooseTarget();

    Engine::Handle<Engine::Animator> _anim;
    Engine::Handle<Engine::NavMeshAgent> _agent;
    Engine::Handle<FieldObjects::ColliderDelegator> _colliderDelegator;
    std::vector<Engine::Handle<Soldiers::Soldier>> _soldierList;
    Engine::Handle<Soldiers::Soldier> _target;
    float _hp = 0.f;
    float _hpMax = 0.f;
    float _atk = 0.f;
    Engine::Handle<Engine::Slider> _hpGauge;
    Engine::Handle<Engine::GameObject> _foot;
    int _frameCount = 0;
    float _kickForce = 0.f;
    float _footSize = 1.f;
    float _kickDistance = 5.f;
    AnimState _currentAnim = AnimState::Idle;
};

}  // namespace Assets::MainGame::InGame::Enemies
