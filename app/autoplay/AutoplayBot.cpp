// The autoplay bot.
#include "app/autoplay/AutoplayBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/util/Random.h"
#include "progress/UserData.h"
#include "stage_construction/field/FieldObjectMarker.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_play/enemy/Enemy.h"
#include "stage_play/runner/Player.h"
#include "stage_play/scene/FloorTemplate.h"
#include "stage_play/settings/GameParams.h"
#include "stage_play/settings/InGameSettings.h"
#include "stage_play/soldier/Soldier.h"

namespace App {

using Assets::MainGame::InGame::Enemies::Enemy;
using Assets::MainGame::InGame::FieldObjects::FieldObjectMarker;
using Assets::MainGame::InGame::Players::Player;
using Assets::MainGame::InGame::Soldiers::Soldier;
using Assets::MainGame::InGame::Stages::GoalFightEstimate;
using Assets::MainGame::InGame::Stages::RoadParts;
using Assets::MainGame::InGame::Stages::TowerEstimate;
using Engine::InputEventSink;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// What a person taps when it shows, most pressing first: closing an advertisement or a notice, taking the
// reward, retrying, starting.
constexpr std::array<const char*, 4> BUTTONS = {"CloseButton", "GetCoinButton", "RetryButton",
                                                "StartControl"};
// The launch buttons, strongest soldiers first: they outlast more stomps, so each of their hits costs less.
constexpr std::array<const char*, 4> LAUNCH_BUTTONS = {"LaunchButton4", "LaunchButton3", "LaunchButton2",
                                                       "LaunchButton1"};
// Keep this much clear of a hazard's edge, and this much inside a gate's.
constexpr float HAZARD_MARGIN = 0.15f;
constexpr float GATE_MARGIN = -0.1f;
// Points along a road part searched for the one nearest an object.
constexpr int ROAD_SAMPLES = 64;
// What a floor's year is worth to the plan beside the damage its soldiers deal: far less than a soldier.
constexpr double YEAR_WORTH = 1e-3;

// How far an object's collider reaches to each side along the runner's right axis.
float HalfWidthAlong(const Engine::GameObject& object, const Vector3& right) {
    float half = 0.f;
    for (const Engine::Collider* collider : object.GetComponentsInChildren<Engine::Collider>()) {
        const Vector3 extents = collider->Bounds().Extents();
        half = std::max(half, std::abs(right.x) * extents.x + std::abs(right.z) * extents.z);
    }
    return half;
}

// How far right of its road's centre line an object stands, as a player sees it on the road; on a curve
// the runner's own right axis would misplace objects further ahead. Reads the part's paths only: its
// runner queries settle a fork's branch.
std::optional<float> OffsetOnRoad(const Engine::GameObject& object) {
    const auto* part = object.GetComponentInParent<RoadParts>();
    if (part == nullptr) return std::nullopt;
    const Vector3 position = object.GetTransform().Position();
    int branch = 0;
    for (int other = 1; other < part->BranchCount(); ++other)
        if (part->Path(other).DistanceTo(position) < part->Path(branch).DistanceTo(position)) branch = other;
    const Assets::MainGame::InGame::Stages::RoadPath path = part->Path(branch);
    Vector3 centre = path.Start();
    for (int step = 1; step <= ROAD_SAMPLES; ++step) {
        const Vector3 point = path.PointAt(static_cast<float>(step) / ROAD_SAMPLES);
        if (glm::distance(point, position) < glm::distance(centre, position)) centre = point;
    }
    const Vector3 right = path.RotationAt(centre) * Vector3(1.f, 0.f, 0.f);
    return glm::dot(position - centre, right);
}

}  // namespace

AutoplayBot::AutoplayBot(Mode mode) : _mode(mode) {
    const InGameSettings settings = InGameSettings::LoadAsset();
    std::vector<GoalFightEstimate::SoldierRow> soldiers;
    for (const SoldierData& row : settings.SoldierSettings->Datas) soldiers.push_back({row.hp, row.atk});
    const auto tower = settings.TowerSettings;
    _fight.emplace([tower](std::int32_t years) { return tower->FindModelRank(years); }, soldiers,
                   Assets::MainGame::Scene::FloorTemplate::SOLDIERS_PER_FLOOR);
    const auto enemy = settings.EnemySettings;
    _planner.emplace([this, enemy](const TowerEstimate& estimate) {
        // Years that raise no rank yet still bring the next rank nearer: they break ties.
        double years = 0.0;
        for (const std::int32_t floorYears : estimate.Years()) years += floorYears;
        return _fight->Damage(estimate, enemy->AtkAtStage(User::Data::StageID)) + YEAR_WORTH * years;
    });
    _report.emplace([this, enemy](int level) {
        return _fight->SoldierDamage(level, enemy->AtkAtStage(User::Data::StageID));
    });
}

void AutoplayBot::Lift(InputEventSink& sink) {
    if (!_fingerDown) return;
    sink.PushTouch(0, InputEventSink::TouchAction::Up, _fingerAt);
    _fingerDown = false;
    _steering = false;
}

bool AutoplayBot::PressButtons(InputEventSink& sink) {
    if (_tapFramesLeft > 0) {
        if (--_tapFramesLeft == 0) Lift(sink);
        return true;
    }
    if (++_framesSincePress < _pressGap) return false;
    const std::vector<Engine::Button::PressPoint> shown = Engine::Button::PressPoints();
    for (const char* name : BUTTONS) {
        const auto found =
            std::find_if(shown.begin(), shown.end(),
                         [name](const Engine::Button::PressPoint& press) { return press.name == name; });
        if (found == shown.end()) continue;
        return Tap(sink, found->point);
    }
    const std::optional<Vector2> launch = ChooseLaunch(shown);
    return launch.has_value() && Tap(sink, *launch);
}

std::optional<Vector2> AutoplayBot::ChooseLaunch(const std::vector<Engine::Button::PressPoint>& shown) {
    // Two groups at the giant at a time: the stomp fells every soldier near the one it lands on, so a crowd
    // dies together, while a lone group leaves the giant idle between its death and the next arrival.
    if (GameParams::State::Inst.Phase == GameParams::Phase::GOAL_GAME_PLAY) {
        int fighting = 0;
        for (const Soldier* soldier : Engine::GameObject::FindObjectsOfType<Soldier>())
            if (!soldier->IsDead() && soldier->GetGameObject().ActiveInHierarchy()) ++fighting;
        if (fighting >= FIGHTING_GROUPS * GoalFightEstimate::LAUNCH_GROUP) return std::nullopt;
    }
    for (const char* name : LAUNCH_BUTTONS) {
        const auto found =
            std::find_if(shown.begin(), shown.end(),
                         [name](const Engine::Button::PressPoint& press) { return press.name == name; });
        if (found != shown.end()) return found->point;
    }
    return std::nullopt;
}

bool AutoplayBot::Tap(InputEventSink& sink, const Vector2 point) {
    if (_fingerDown) {
        // A tap needs a fresh finger: lift the steering one this frame, tap in the next.
        Lift(sink);
        return true;
    }
    _fingerAt = point;
    sink.PushTouch(0, InputEventSink::TouchAction::Down, _fingerAt);
    _fingerDown = true;
    _tapFramesLeft = TAP_FRAMES;
    _framesSincePress = 0;
    // A person's taps are never frame-exact; the goal fight is sensitive to when each group leaves.
    _pressGap = PRESS_GAP_FRAMES + Engine::Random::Range(0, PRESS_JITTER_FRAMES + 1);
    return true;
    return false;
}

float AutoplayBot::LookAhead() const {
    const Player* runner = Player::Inst.Get();
    const Engine::Transform& frame = runner->GetTransform();
    const Vector3 origin = frame.Position();
    const Vector3 forward = frame.Forward();
    const Vector3 right = frame.Right();
    float runnerHalf = 0.f;
    std::vector<std::int32_t> years;
    for (const auto& floor : runner->FloorList()) {
        if (!floor) continue;
        years.push_back(floor->GetLevelStatus().NowLevel());
        runnerHalf = std::max(runnerHalf, HalfWidthAlong(floor->GetGameObject(), right));
    }
    std::vector<SeenObject> seen;
    for (const FieldObjectMarker* marker : Engine::GameObject::FindObjectsOfType<FieldObjectMarker>()) {
        const Engine::GameObject& object = marker->GetGameObject();
        const Vector3 to = object.GetTransform().Position() - origin;
        SeenObject item;
        item.kind = marker->GetKind();
        item.ahead = glm::dot(to, forward);
        item.side = OffsetOnRoad(object).value_or(glm::dot(to, right));
        item.gateType = marker->GetGateType();
        item.value = marker->BuffValue();
        const float margin = item.kind == SeenObject::Kind::GATE ? GATE_MARGIN : HAZARD_MARGIN;
        item.reach = HalfWidthAlong(object, right) + runnerHalf + margin;
        seen.push_back(item);
    }
    const TowerEstimate tower(years, runner->NowLevel());
    return _planner->Choose(tower, seen, _offset);
}

void AutoplayBot::Steer(InputEventSink& sink) {
    if (_mode == Mode::Good) {
        _offset = LookAhead();
    } else if (Engine::Time::GameTimePrecise() >= _nextCarelessPick) {
        _offset = Engine::Random::Range(-SteeringPlanner::MAX_OFFSET, SteeringPlanner::MAX_OFFSET);
        _nextCarelessPick = Engine::Time::GameTimePrecise() + CARELESS_HOLD;
    }
    // The runner's model follows the finger's x: the screen's width maps onto the steering range.
    const float width = static_cast<float>(Engine::Screen::Width());
    const Vector2 at{width / 2.f * (1.f + _offset / SteeringPlanner::MAX_OFFSET),
                     static_cast<float>(Engine::Screen::Height()) * STEER_HEIGHT};
    if (!_fingerDown) {
        _fingerAt = at;
        sink.PushTouch(0, InputEventSink::TouchAction::Down, at);
        _fingerDown = true;
        _steering = true;
    } else if (_steering && at != _fingerAt) {
        _fingerAt = at;
        sink.PushTouch(0, InputEventSink::TouchAction::Move, at);
    }
}

RunReport::Counts AutoplayBot::SoldiersLeft() {
    RunReport::Counts counts{};
    const Player* runner = Player::Inst.Get();
    if (runner == nullptr) return counts;
    for (const auto& [level, soldiers] : runner->SoldierDic)
        if (level >= 1 && level <= static_cast<int>(counts.size()))
            counts[static_cast<std::size_t>(level - 1)] = static_cast<int>(soldiers.size());
    return counts;
}

void AutoplayBot::ReportPhase() {
    const GameParams::Phase phase = GameParams::State::Inst.Phase;
    if (phase == _lastPhase) return;
    const bool wasRunning = _lastPhase >= GameParams::Phase::PLAY && _lastPhase < GameParams::Phase::RESULT;
    _lastPhase = phase;
    const Player* runner = Player::Inst.Get();
    const Enemy* giant = Enemy::Inst.Get();
    const float hp = giant != nullptr ? giant->HP() : 0.f;
    const float hpMax = giant != nullptr ? giant->HPMax() : 0.f;
    if (phase == GameParams::Phase::PLAY) {
        _atGoal = {};
    } else if (phase == GameParams::Phase::GOAL_GAME_START && runner != nullptr) {
        _atGoal = SoldiersLeft();
        Engine::Debug::Log(_report->GoalLine(User::Data::StageID,
                                             static_cast<int>(runner->FloorList().size()), _atGoal, hpMax));
    } else if (wasRunning && (phase == GameParams::Phase::RESULT || phase == GameParams::Phase::Title)) {
        Engine::Debug::Log(_report->ResultLine(User::Data::StageID, giant != nullptr && hp <= 0.f, _atGoal,
                                               SoldiersLeft(), hp, hpMax));
    }
}

void AutoplayBot::Poll(InputEventSink& sink) {
    ReportPhase();
    if (PressButtons(sink)) return;
    const bool running =
        GameParams::State::Inst.Phase == GameParams::Phase::PLAY && Player::Inst.Get() != nullptr;
    if (running) {
        Steer(sink);
    } else if (_steering) {
        Lift(sink);
    }
}

}  // namespace App
