// The runner.
#include "stage_play/runner/Player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"
#include "progress/UserData.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_play/driver/GameSceneManager.h"
#include "stage_play/field/Gate.h"
#include "stage_play/ui/UIGaming.h"
#include "toolkit/input/TouchInfo.h"

namespace Assets::MainGame::InGame::Players {

using FieldObjects::ColliderInfo;
using Phase = GameParams::Phase;

namespace {

// Carries a tower of floors along the road, steers it, and adds or removes floors for gates,
// obstacles and bombs. Update works by phase: in PLAY it follows the road and starts queued
// removals, in GOAL_READY it glides to the tower position and enters the goal game. _floorList
// runs from top to bottom, so new floors join at the back, and gates and bombs take from there.
// _isInAnim admits one tower change at a time; a change coroutine started meanwhile ends at once.
// Update does nothing until SetUp has found GameSceneManager.
Engine::Vector3 Project(const Engine::Vector3& v, const Engine::Vector3& axis) {
    const float square = glm::dot(axis, axis);
    if (square < std::numeric_limits<float>::min()) return Engine::Vector3{0.f};
    return axis * (glm::dot(v, axis) / square);
}

float LocalY(const Engine::Handle<TowerFloor>& floor) {
    return floor->GetTransform().LocalPosition().y;
}

}  // namespace

void Player::SetParts(const Parts& parts) {
    _foot = parts.foot;
    _bodyCollider = parts.bodyCollider;
    _modelRoot = parts.modelRoot ? &parts.modelRoot->GetGameObject() : nullptr;
    _towerRoot = parts.towerRoot ? &parts.towerRoot->GetGameObject() : nullptr;
    _floor = parts.floor;
    _levelUpEff = parts.levelUpEff;
    _levelDownEff = parts.levelDownEff;
    _levelView = parts.levelView;
    // LateUpdate rebuilds the label's position from this base each time, so tower growth and lifts
    // do not add up over the frames.
    if (_levelView) _levelViewLocal = _levelView->GetTransform().LocalPosition();
    ShowLevel(LevelStatus::MinLevel);
}

void Player::ShowLevel(std::int32_t level) {
    if (_levelView) _levelView->SetText(LEVEL_PREFIX + std::to_string(level));
}

void Player::Awake() {
    Inst = this;
}

void Player::Start() {
    StartRoutine(SetUp());
}

void Player::OnDestroy() {
    // A newer runner may already have taken Inst in its Awake, and that entry must survive the end
    // of this one.
    if (Inst.Get() == this) Inst = nullptr;
}

Engine::Routine Player::SetUp() {
    co_await Engine::WaitUntil([] { return static_cast<bool>(GameSceneManager::Inst); });
    _gameManager = GameSceneManager::Inst.Get();
    _controller = Torvane::TVUL::Utils::MultiTouchController::Inst.Get();
    // Made before the handler and the first floor below need it. Until this line GetLevelStatus
    // throws, while NowLevel falls back to the starting level.
    _levelStatus.emplace(User::Data::StartLv);
    if (_bodyCollider) {
        _bodyCollider->EventTriggerEnter = [](Engine::Collider&) {};
        _bodyCollider->EventTriggerExit = [this](Engine::Collider& other) { OnBodyExit(other); };
    }
    _levelStatus->OnLevelChanged.Add(*this,
                                     [this](std::int32_t level, std::int32_t) { OnLevelChanged(level); });
    _defaultSpeed = _currentSpeed = _gameManager->GameSettings().Speed;
    // Zero duration puts the tower in place at once, yet _isInAnim stays set for
    // GATE_FLOOR_SECONDS, so no floor can be removed in that time.
    StartRoutine(AddFloor(1, 0.f));
    _adModeSettins = _gameManager->AdModeSettings();
    // Every gate of the stage, those on branches not shown yet too.
    std::vector<Engine::Handle<FieldObjects::Gate>> gates;
    for (FieldObjects::Gate* gate : Engine::GameObject::FindObjectsOfType<FieldObjects::Gate>(true))
        gates.emplace_back(gate);
    _levelViewPlacement.SetGates(std::move(gates));
}

LevelStatus& Player::GetLevelStatus() {
    if (!_levelStatus) throw std::logic_error("the runner's level is made when the runner is set up");
    return *_levelStatus;
}

std::int32_t Player::NowLevel() const {
    return _levelStatus ? _levelStatus->NowLevel() : User::Data::StartLv;
}

// The ray is cast first because SetRotationAndHeight reads its result. Floors queued through
// RemoveFloor leave together in one coroutine, so several floors hitting an obstacle fall as a
// single knock-out.
void Player::Update() {
    if (_gameManager == nullptr) return;
    _foot->Raycast();
    const Phase phase = GameSceneManager::State().Phase;
    if (phase == Phase::GOAL_READY) {
        GoalReadyRun();
        return;
    }
    if (phase != Phase::PLAY) return;
    SetRotationAndHeight();
    MoveRun(false);
    if (!_removeFloor.empty()) StartRoutine(RemoveFloorCoroutine(OBSTACLE_REMOVE_SECONDS));
}

// Sets the label one floor height above its base position over the highest live floor, then lets
// the placement adjust it from there. An empty tower leaves the label where it was.
void Player::LateUpdate() {
    if (!_levelView) return;
    std::optional<float> top;
    for (const auto& floor : _floorList) {
        if (floor) top = std::max(top.value_or(LocalY(floor)), LocalY(floor));
    }
    if (!top) return;
    Engine::Vector3 local = _levelViewLocal;
    local.y += *top + TowerFloor::HEIGHT;
    _levelView->GetTransform().SetLocalPosition(local);
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        // Over the launch panel while it shows.
        const UI::UIGaming* panel = UI::UIGaming::Inst.Get();
        const std::optional<float> panelTop = panel != nullptr ? panel->ShownTop() : std::nullopt;
        _levelViewPlacement.SetBottomLimit(panelTop ? *panelTop / static_cast<float>(Engine::Screen::Height())
                                                    : 0.f);
        _levelViewPlacement.Place(*_levelView, *camera, Engine::Time::DeltaTime());
    }
}

void Player::SetRotationAndHeight() {
    const FootRaycastResult& result = _foot->Result();
    if (!result.hit || !result.currentRoad) return;
    Engine::Transform& transform = GetTransform();
    const Engine::Quaternion rotation = result.currentRoad->GetPointRotation(result.hitPos, 0);
    transform.SetRotation(rotation);
    const Engine::Vector3 center = result.currentRoad->GetPointCenterPos(result.hitPos, 0);
    const Engine::Vector3 right = rotation * Engine::VECTOR3_RIGHT;
    const Engine::Vector3 position = transform.Position();
    // Corrects height and sideways position but not progress along the road. With _height 1 and a
    // ray distance of 0.8 the runner rises 0.2; with the centre at 2 and the runner at 2.3 along
    // right, it shifts by -0.3. Up is read after the new rotation is set, so the lift follows the
    // road's slope.
    transform.SetPosition(position + transform.Up() * (_height - result.distance) + Project(center, right) -
                          Project(position, right));
}

// Steering moves the model inside the runner, while the runner itself stays on the centre line
// that SetRotationAndHeight enforces. Without a touch the model keeps its last offset.
void Player::MoveRun(bool autoRun) {
    if (!autoRun && _controller) {
        const auto* touch = _controller->GetTouchInfo(0);
        if (touch != nullptr && touch->Touch) {
            const float half = static_cast<float>(Engine::Screen::Width()) / 2.f;
            // Uses the finger's position, not its movement: on a screen 1080 wide, x 810 gives
            // (810 - 540) / 540 = 0.5, half the full offset. Positions past either edge are held
            // at the full offset.
            const float n = (touch->LastPos.x - half) / half;
            const float x = n < -1.f ? -GameParams::MAX_X_POS * STEER_SCALE
                                     : std::min(n, 1.f) * GameParams::MAX_X_POS * STEER_SCALE;
            Engine::Transform& model = ModelRoot();
            Engine::Vector3 local = model.LocalPosition();
            local.x = x;
            model.SetLocalPosition(local);
        }
    }
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() +
                          transform.Forward() * (_currentSpeed * Engine::Time::DeltaTime()));
}

// Acts when the body leaves the goal collider during PLAY. The soldiers are collected here, top
// floor first, so that BeginGoalGame finds them in SoldierDic.
void Player::OnBodyExit(Engine::Collider& other) {
    const auto* info = other.GetComponent<ColliderInfo>();
    if (info == nullptr || info->Type != GameParams::ObjType::Goal) return;
    if (GameSceneManager::State().Phase != Phase::PLAY) return;
    _gameManager->BeginGoalReady();
    const Engine::Vector3 local = ModelRoot().LocalPosition();
    const Engine::Vector3 back{-local.x, 0.f, -local.z};
    const float length = glm::length(back);
    // Unit direction from the model's offset back to the centre: x 3 and z 4 give -0.6 and -0.8.
    // An offset close to zero gives no direction, which avoids dividing by zero.
    _goalreadyDirection = length > 0.00001f ? back / length : Engine::Vector3{0.f};
    for (const auto& floor : _floorList) {
        if (floor) Goals::GoalGame::Collect(SoldierDic, floor->Rank, floor->Soldiers());
    }
}

void Player::GoalReadyRun() {
    const float dt = Engine::Time::DeltaTime();
    const Engine::Vector3 tower = _gameManager->CurrentStageObject()->GetGoal()->TowerPos().Position();
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    Engine::Transform& model = ModelRoot();
    Engine::Vector3 local = model.LocalPosition();
    if (local.x * local.x + local.z * local.z > 0.f) {
        local += _goalreadyDirection * (_currentSpeed * dt * 0.5f);
        model.SetLocalPosition(local);
        // A positive dot product means the step went past the centre, so the model snaps onto it:
        // from x 0.1 heading left, a step of 0.15 lands at -0.05 and becomes 0.
        if (glm::dot(local, _goalreadyDirection) > 0.f) model.SetLocalPosition({0.f, local.y, 0.f});
    }
    if (glm::dot(tower - position, Engine::VECTOR3_FORWARD) > 0.f) {
        transform.SetPosition(position + transform.Forward() * (_currentSpeed * dt));
        return;
    }
    // The tower is level with the runner or behind it, so any overshoot in z is taken back before
    // the goal game starts.
    transform.SetPosition({0.f, position.y, tower.z});
    _gameManager->EnterGoalGame();
}

void Player::OnLevelChanged(std::int32_t level) {
    ShowLevel(level);
    const auto& tower = _gameManager->GameSettings().TowerSettings;
    if (auto* cameras = _gameManager->CameraManager(); cameras != nullptr && tower) {
        cameras->SwitchCamera(tower->FindCameraID(level));
    }
}

// New floors hang below the lowest one and the tower root rises by the same height, so the new
// bottom ends where the old one stood. With the bottom at -1 and a floor height of 1, two floors
// go to -2 and -3 and the root rises by 2.
Engine::Routine Player::AddFloor(int value, float duration) {
    if (_isInAnim) co_return;
    _isInAnim = true;
    const Engine::Vector3 base =
        _floorList.empty() ? Engine::Vector3{0.f} : _floorList.back()->GetTransform().LocalPosition();
    Engine::Transform& towerRoot = TowerRoot();
    for (int i = 1; i <= value; ++i) {
        TowerFloor& floor = Engine::GameObject::Instantiate(*_floor, &towerRoot);
        floor.GetTransform().SetLocalPosition(base - Engine::VECTOR3_UP *
                                                         (TowerFloor::HEIGHT * static_cast<float>(i)));
        _floorList.emplace_back(&floor);
        floor.Init(1);
    }
    const float target = towerRoot.LocalPosition().y + static_cast<float>(value) * TowerFloor::HEIGHT;
    if (duration > 0.f) {
        Engine::Tween::LocalMoveY(towerRoot, target, duration);
    } else {
        Engine::Vector3 local = towerRoot.LocalPosition();
        local.y = target;
        towerRoot.SetLocalPosition(local);
    }
    co_await Engine::WaitSeconds(GATE_FLOOR_SECONDS);
    _isInAnim = false;
}

// Lowers the tower first and destroys the bottom floors once the tween's time is over, from the
// back of the list. count keeps pop_back away from an empty list.
Engine::Routine Player::RemoveFloorCoroutine(int value, float duration) {
    if (_isInAnim) co_return;
    for (const auto& floor : _floorList) {
        if (floor) floor->ChangeColor();
    }
    _isInAnim = true;
    Engine::Transform& towerRoot = TowerRoot();
    Engine::Tween::LocalMoveY(
        towerRoot, towerRoot.LocalPosition().y - static_cast<float>(value) * TowerFloor::HEIGHT, duration);
    co_await Engine::WaitSeconds(duration);
    const int count = std::min(value, static_cast<int>(_floorList.size()));
    for (int i = 0; i < count; ++i) {
        if (TowerFloor* floor = _floorList.back().Get()) Engine::Destroy(&floor->GetGameObject());
        _floorList.pop_back();
    }
    _isInAnim = false;
}

// Queues a floor for Update to remove; true means it was newly accepted. A floor already queued is
// refused, so the level does not drop twice for it, and so is any floor while the tower is
// animating.
bool Player::RemoveFloor(TowerFloor& floor) {
    if (_isInAnim) return false;
    if (std::find(_removeFloor.begin(), _removeFloor.end(), &floor) != _removeFloor.end()) return false;
    _removeFloor.emplace_back(&floor);
    return true;
}

Engine::Routine Player::RemoveFloorCoroutine(float duration) {
    if (_isInAnim) co_return;
    _isInAnim = true;
    // Counted before KnockOut, which empties _removeFloor.
    GetLevelStatus().Drop(static_cast<std::int32_t>(_removeFloor.size()));
    co_await KnockOut(duration, std::nullopt);
    _isInAnim = false;
    if (_floorList.empty()) {
        _currentSpeed = 0.f;
        StartRoutine(Miss());
    }
}

void Player::Explosion(const Engine::Vector3& pos) {
    StartRoutine(RemoveFloorCoroutine(OBSTACLE_REMOVE_SECONDS, pos));
}

// pos is taken by value because the coroutine outlives the call that passed it.
Engine::Routine Player::RemoveFloorCoroutine(float duration, Engine::Vector3 pos) {
    if (_isInAnim) co_return;
    _isInAnim = true;
    GetLevelStatus().Drop(BOMB_REMOVE_NUM);
    // The cap keeps the iterator inside the list when fewer floors are left than a bomb takes.
    const std::size_t count = std::min<std::size_t>(BOMB_REMOVE_NUM, _floorList.size());
    _removeFloor.insert(_removeFloor.end(), _floorList.end() - static_cast<std::ptrdiff_t>(count),
                        _floorList.end());
    co_await KnockOut(duration, pos);
    _isInAnim = false;
    if (_floorList.empty()) GameFinish(false);
}

// Releases the queued floors, waits, then lets the floors above the hole fall as one block. With
// floors at -1, -2, -3 and -4 and the middle two removed, bottom is -3 and gap is -3 - (-1) = -2,
// so the top floor lands at -3.
Engine::Routine Player::KnockOut(float duration, std::optional<Engine::Vector3> explosionPos) {
    // A positive value means no floor seen yet. Floors hang below zero in the tower root, so the
    // first real y replaces it.
    float bottom = 1.f;
    for (const auto& removed : _removeFloor) {
        if (!removed) continue;
        const float y = LocalY(removed);
        bottom = bottom > 0.f ? y : std::min(bottom, y);
        if (explosionPos) {
            removed->Explosion(*explosionPos);
        } else {
            removed->Drop();
        }
        std::erase(_floorList, removed);
    }
    _removeFloor.clear();
    std::vector<Engine::Handle<TowerFloor>> falling;
    // Walked from the bottom up, so falling.front() is the lowest floor above the hole, and its
    // distance sets the gap for all of them.
    for (auto it = _floorList.rbegin(); it != _floorList.rend(); ++it) {
        if (*it && LocalY(*it) > bottom) falling.push_back(*it);
    }
    for (const auto& floor : _floorList) {
        if (floor) floor->ChangeColor();
    }
    co_await Engine::WaitSeconds(duration);
    if (falling.empty()) co_return;
    const float gap = bottom - LocalY(falling.front());
    const float gravity = Engine::Physics::Gravity().y;
    float fallen = 0.f;
    float t = 0.f;
    // gap and gravity are both negative, and the step grows with t squared, so the fall speeds up.
    // The last step is cut to land exactly: with gap -1, fallen -0.9 and a step of -0.3, it
    // becomes -0.1. Gravity must point down, or the loop would not end.
    while (true) {
        t += Engine::Time::DeltaTime();
        float step = 0.5f * gravity * t * t;
        const bool last = fallen + step < gap;
        if (last) step = gap - fallen;
        fallen += step;
        for (const auto& floor : falling) {
            if (floor)
                floor->GetTransform().SetLocalPosition(floor->GetTransform().LocalPosition() +
                                                       Engine::VECTOR3_UP * step);
        }
        if (last) break;
        co_await Engine::NextFrame();
    }
}

void Player::Buff(GameParams::BuffType type, float value) {
    if (value > 0.f && _levelUpEff) _levelUpEff->Play();
    if (value < 0.f && _levelDownEff) _levelDownEff->Play();
    if (type == GameParams::BuffType::FLOOR) {
        const auto level = static_cast<float>(GetLevelStatus().NowLevel());
        // Keeps a loss from taking the last level: at level 3 a value of -5 becomes 1 - 3 = -2.
        if (level + value <= 0.f) value = 1.f - level;
        if (value > 0.f) {
            const int k = static_cast<int>(value);
            StartRoutine(AddFloor(k, GATE_FLOOR_SECONDS));
            GetLevelStatus().Raise(k);
        } else {
            const int k = static_cast<int>(-value);
            StartRoutine(RemoveFloorCoroutine(k, GATE_FLOOR_SECONDS));
            GetLevelStatus().Drop(k);
        }
    } else if (type == GameParams::BuffType::LEVEL) {
        // Changes the levels of the floors themselves; the runner's own level stays as it is.
        for (const auto& floor : _floorList) {
            if (!floor) continue;
            if (value > 0.f) {
                floor->GetLevelStatus().Raise(static_cast<int>(value));
            } else {
                floor->GetLevelStatus().Drop(static_cast<int>(-value));
            }
        }
    }
}

void Player::GameFinish(bool win) {
    _currentSpeed = 0.f;
    if (win) {
        _gameManager->StartGameFinish(true);
    } else {
        StartRoutine(Miss());
    }
}

Engine::Routine Player::Miss() {
    // The loss can be reported by more than one path. The first sets the state and later ones end
    // here, so the delayed finish runs once.
    if (_resultState == ResultState::Miss) co_return;
    _resultState = ResultState::Miss;
    co_await Engine::WaitSeconds(MISS_DELAY_SECONDS);
    co_await _gameManager->GameFinish(false);
}

}  // namespace Assets::MainGame::InGame::Players

namespace Assets::MainGame::InGame::Players {

// The navigation surface is required, and its absence throws before any soldier is moved.
Engine::Routine Player::BeginGoalGame() {
    Engine::NavMeshSurface* surface = _gameManager->CurrentStageObject()->GetGoal()->NavMeshSurface();
    if (surface == nullptr) throw std::logic_error("the goal area has no navigation surface to gather on");
    co_await Goals::GoalGame::GatherSoldiers(SoldierDic, GetTransform(), surface->GetTransform());
}

// A level without a list gets an empty one through operator[], and nothing is launched.
void Player::LaunchSoldier(int level) {
    Goals::GoalGame::LaunchSoldier(SoldierDic[level], GetTransform().Position());
}

void Player::Defeat() {
    Goals::GoalGame::Defeat(*this);
}

void Player::Kick(const Engine::Vector3& position, float force) {
    Goals::GoalGame::Kick(*this, position, force);
}

}  // namespace Assets::MainGame::InGame::Players
