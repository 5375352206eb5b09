// The autoplay bot.
#include "app/autoplay/AutoplayBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/util/Random.h"
#include "progress/UserData.h"
#include "stage_play/enemy/Enemy.h"
#include "stage_play/runner/Player.h"
#include "stage_play/scene/FloorTemplate.h"
#include "stage_play/settings/GameParams.h"
#include "stage_play/settings/InGameSettings.h"
#include "stage_play/soldier/Soldier.h"

namespace App {

using Assets::MainGame::InGame::Enemies::Enemy;
using Assets::MainGame::InGame::Players::Player;
using Assets::MainGame::InGame::Soldiers::Soldier;
using Assets::MainGame::InGame::Stages::GoalFightEstimate;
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
// What a floor's year is worth to the plan beside the damage its soldiers deal: far less than a soldier.
constexpr double YEAR_WORTH = 1e-3;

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
    // A glance at the screen's buttons every few frames, as a person's eye would.
    if (++_framesSincePress < _pressGap || _framesSincePress % BUTTON_LOOK_FRAMES != 0) return false;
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
    // Three groups at the giant at a time: the stomp fells every soldier near the one it lands on, so one
    // crowd dies together, while fewer groups leave the giant walking on between a death and an arrival.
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
}

float AutoplayBot::LookAhead() {
    const Player* runner = Player::Inst.Get();
    const Engine::Transform& frame = runner->GetTransform();
    std::vector<std::int32_t> years;
    for (const auto& floor : runner->FloorList())
        if (floor) years.push_back(floor->GetLevelStatus().NowLevel());
    // Every floor is a copy of one template: the top one tells how wide the tower is.
    if (!_floorExtents && !runner->FloorList().empty() && runner->FloorList().front())
        _floorExtents = RoadView::Extents(runner->FloorList().front()->GetGameObject());
    const float runnerHalf = RoadView::HalfWidthAlong(_floorExtents.value_or(Vector3(0.f)), frame.Right());
    const std::vector<SeenObject> seen =
        _road.Seen(frame.Position(), frame.Forward(), frame.Right(), runnerHalf);
    return _planner->Choose(TowerEstimate(years, runner->NowLevel()), seen, _offset);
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

RunReport::Counts AutoplayBot::SoldiersStanding() {
    RunReport::Counts counts{};
    for (const Soldier* soldier : Engine::GameObject::FindObjectsOfType<Soldier>()) {
        const int level = soldier->Level();
        if (!soldier->IsDead() && soldier->GetGameObject().ActiveInHierarchy() && level >= 1 &&
            level <= static_cast<int>(counts.size()))
            ++counts[static_cast<std::size_t>(level - 1)];
    }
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
        _road.Forget();
    } else if (phase == GameParams::Phase::GOAL_GAME_START && runner != nullptr) {
        _atGoal = SoldiersLeft();
        Engine::Debug::Log(_report->GoalLine(User::Data::StageID,
                                             static_cast<int>(runner->FloorList().size()), _atGoal, hpMax));
    } else if (wasRunning && (phase == GameParams::Phase::RESULT || phase == GameParams::Phase::Title)) {
        const bool won = giant != nullptr && hp <= 0.f;
        Engine::Debug::Log(_report->ResultLine(User::Data::StageID, won, _atGoal, SoldiersLeft(),
                                               won ? SoldiersStanding() : RunReport::Counts{}, hp, hpMax));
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
