// The autoplay bot.
#include "app/autoplay/AutoplayBot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/util/Random.h"
#include "progress/UserData.h"
#include "stage_construction/field/FieldObjectMarker.h"
#include "stage_play/runner/Player.h"
#include "stage_play/scene/FloorTemplate.h"
#include "stage_play/settings/GameParams.h"
#include "stage_play/settings/InGameSettings.h"

namespace App {

using Assets::MainGame::InGame::FieldObjects::FieldObjectMarker;
using Assets::MainGame::InGame::Players::Player;
using Assets::MainGame::InGame::Stages::GoalFightEstimate;
using Assets::MainGame::InGame::Stages::TowerEstimate;
using Engine::InputEventSink;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// What a person taps when it shows, most pressing first: closing an advertisement or a notice, taking the
// reward, retrying, starting, then the launch buttons from the strongest soldiers down.
constexpr std::array<const char*, 8> BUTTONS = {"CloseButton",   "GetCoinButton", "RetryButton",
                                                "StartControl",  "LaunchButton4", "LaunchButton3",
                                                "LaunchButton2", "LaunchButton1"};
// Keep this much clear of a hazard's edge, and this much inside a gate's.
constexpr float HAZARD_MARGIN = 0.15f;
constexpr float GATE_MARGIN = -0.1f;

// How far an object's collider reaches to each side along the runner's right axis.
float HalfWidthAlong(const Engine::GameObject& object, const Vector3& right) {
    float half = 0.f;
    for (const Engine::Collider* collider : object.GetComponentsInChildren<Engine::Collider>()) {
        const Vector3 extents = collider->Bounds().Extents();
        half = std::max(half, std::abs(right.x) * extents.x + std::abs(right.z) * extents.z);
    }
    return half;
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
        return _fight->Damage(estimate, enemy->AtkAtStage(User::Data::StageID));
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
    if (++_framesSincePress < PRESS_GAP_FRAMES) return false;
    const std::vector<Engine::Button::PressPoint> shown = Engine::Button::PressPoints();
    for (const char* name : BUTTONS) {
        const auto found =
            std::find_if(shown.begin(), shown.end(),
                         [name](const Engine::Button::PressPoint& press) { return press.name == name; });
        if (found == shown.end()) continue;
        const Vector2 point = found->point;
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
        return true;
    }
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
        item.side = glm::dot(to, right);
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

void AutoplayBot::Poll(InputEventSink& sink) {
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
