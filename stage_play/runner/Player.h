// The runner: steps along the road under its foot, is steered by touch 0, carries the tower of floors and
// runs on to the tower position after the goal line.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/render_state/ParticleSystem.h"
#include "platform/ui/WorldLabel.h"
#include "stage_construction/field/ColliderDelegator.h"
#include "stage_construction/road/IRoadRunner.h"
#include "stage_play/goal/GoalGame.h"
#include "stage_play/runner/LevelLabelPlacement.h"
#include "stage_play/runner/PlayerFoot.h"
#include "stage_play/settings/AdModeSettings.h"
#include "stage_play/settings/GameParams.h"
#include "stage_play/tower/LevelStatus.h"
#include "stage_play/tower/TowerFloor.h"
#include "toolkit/input/MultiTouchController.h"

namespace Assets::MainGame {
class GameSceneManager;
}

namespace Assets::MainGame::InGame::Players {

class Player : public Engine::Component, public Stages::IRoadRunner {
  public:
    enum class ResultState { Run = 0, Miss = 1, Stop = 2, End = 3 };

    static constexpr int BOMB_REMOVE_NUM = 2;
    static constexpr float DEFAULT_HEIGHT = 0.8f;
    // Steering maps the finger's screen position onto this share of MAX_X_POS to each side.
    static constexpr float STEER_SCALE = 0.8f;
    static constexpr float GATE_FLOOR_SECONDS = 0.5f;
    static constexpr float OBSTACLE_REMOVE_SECONDS = 0.2f;
    static constexpr float MISS_DELAY_SECONDS = 1.f;
    static constexpr const char* LEVEL_PREFIX = "Lv.";

    static inline Engine::Handle<Player> Inst;

    struct Parts {
        PlayerFoot* foot = nullptr;
        FieldObjects::ColliderDelegator* bodyCollider = nullptr;
        Engine::Transform* modelRoot = nullptr;
        Engine::Transform* towerRoot = nullptr;
        // The template new floors are copied from; it lives outside the scene.
        const TowerFloor* floor = nullptr;
        Engine::ParticleSystem* levelUpEff = nullptr;
        Engine::ParticleSystem* levelDownEff = nullptr;
        // The level label carried over the tower.
        Engine::WorldLabel* levelView = nullptr;
    };
    void SetParts(const Parts& parts);

    // How high the runner's origin, and its foot, ride above the road.
    void SetHeight(float height) { _height = height; }
    float Height() const { return _height; }
    float CurrentSpeed() const { return _currentSpeed; }
    // Made at set-up; throws std::logic_error before.
    LevelStatus& GetLevelStatus();
    std::int32_t NowLevel() const override;
    ResultState GetResultState() const { return _resultState; }
    const std::vector<Engine::Handle<TowerFloor>>& FloorList() const { return _floorList; }
    const std::vector<Engine::Handle<TowerFloor>>& RemoveFloorList() const { return _removeFloor; }
    bool IsInAnim() const { return _isInAnim; }
    Engine::Transform& ModelRoot() const { return _modelRoot->GetTransform(); }
    Engine::Transform& TowerRoot() const { return _towerRoot->GetTransform(); }
    const FootRaycastResult& FootResult() const { return _foot->Result(); }

    // One frame of steering (skipped when auto) and forward motion.
    void MoveRun(bool autoRun);
    // One frame of ground following.
    void SetRotationAndHeight();
    // One frame of the run to the tower position.
    void GoalReadyRun();

    Engine::Routine AddFloor(int value, float duration);
    Engine::Routine RemoveFloorCoroutine(int value, float duration);
    // A floor hit by an obstacle asks to leave; refused while the tower is busy or when it already waits.
    bool RemoveFloor(TowerFloor& floor);
    Engine::Routine RemoveFloorCoroutine(float duration);
    void Explosion(const Engine::Vector3& pos);
    Engine::Routine RemoveFloorCoroutine(float duration, Engine::Vector3 pos);
    void Buff(GameParams::BuffType type, float value);
    void GameFinish(bool win);
    Engine::Routine Miss();

    // The goal game's start: every collected soldier is gathered and waits hidden on the goal area.
    Engine::Routine BeginGoalGame();
    // Up to three soldiers of that level leave for the enemy.
    void LaunchSoldier(int level);
    // The enemy reached its kick point: every floor becomes physical.
    void Defeat();
    // The kick lands: the floors scatter from beside the runner.
    void Kick(const Engine::Vector3& position, float force);

    // The soldiers collected at the goal line, by level 1 to 4.
    InGame::Goals::GoalGame::SoldierDic SoldierDic = InGame::Goals::GoalGame::MakeSoldierDic();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Keeps the level label over the top floor, which sinks inside the tower root when floors are knocked
    // out, and inside the picture.
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    Engine::Routine SetUp();
    void OnBodyExit(Engine::Collider& other);
    void OnLevelChanged(std::int32_t level);
    void ShowLevel(std::int32_t level);
    // Takes the floors of _removeFloor out of the tower and lets the floors above the gap fall onto it.
    Engine::Routine KnockOut(float duration, std::optional<Engine::Vector3> explosionPos);

    Engine::Handle<PlayerFoot> _foot;
    Engine::Handle<FieldObjects::ColliderDelegator> _bodyCollider;
    float _height = DEFAULT_HEIGHT;
    GameSceneManager* _gameManager = nullptr;
    Engine::Handle<Torvane::TVUL::Utils::MultiTouchController> _controller;
    float _defaultSpeed = 10.f;
    float _accel = 1.f;
    float _currentSpeed = 0.f;
    Engine::Handle<Engine::GameObject> _modelRoot;
    Engine::Handle<Engine::GameObject> _towerRoot;
    Engine::Vector3 _goalreadyDirection{0.f};
    std::optional<AdModeSettings> _adModeSettins;

    const TowerFloor* _floor = nullptr;
    std::vector<Engine::Handle<TowerFloor>> _floorList;
    std::vector<Engine::Handle<TowerFloor>> _removeFloor;
    bool _isInAnim = false;
    std::optional<LevelStatus> _levelStatus;
    Engine::Handle<Engine::ParticleSystem> _levelUpEff;
    Engine::Handle<Engine::ParticleSystem> _levelDownEff;
    Engine::Handle<Engine::WorldLabel> _levelView;
    // The label's place over the top floor's top.
    Engine::Vector3 _levelViewLocal{0.f};
    LevelLabelPlacement _levelViewPlacement;
    ResultState _resultState = ResultState::Run;
};

}  // namespace Assets::MainGame::InGame::Players
