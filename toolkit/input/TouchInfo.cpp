// Tracked fingers.
#include "toolkit/input/TouchInfo.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Screen.h"

namespace Torvane::TVUL::Utils {
namespace {

using Engine::Vector2;

// Measures how far and how long a finger has been dragged, and keeps three anchors that trail
// behind it. The constructor puts every position on the point of contact and hooks Move and Finaly
// to the record's own events. Move pulls the anchors towards LastPos, so LastPos needs its new
// value before OnTouchMove is raised.
float Width() {
    return static_cast<float>(Engine::Screen::Width());
}

float Height() {
    return static_cast<float>(Engine::Screen::Height());
}

// At 1920 by 1080 this is 1500, so 75 pixels along either axis give the same ratio, 0.05.
float MeanSide() {
    return (Width() + Height()) * 0.5f;
}

// A near-zero vector has no usable direction and yields zero instead of a division by almost
// nothing.
Vector2 Unit(Vector2 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector2(0.f);
}

Vector2 ClampLength(Vector2 v, float limit) {
    return glm::dot(v, v) > limit * limit ? Unit(v) * limit : v;
}

}  // namespace

MultiTouchController::TouchInfo::TouchInfo(int fingerId, Vector2 pos)
    : FingerId(fingerId),
      StartTime(std::chrono::system_clock::now()),
      StartPos(pos),
      StartPosRatio(pos.x / Width(), pos.y / Height()),
      LastPos(pos),
      PrevPos(pos),
      _followStartPos(pos),
      _followStartPos_X(pos),
      _followStartPos_Y(pos),
      _startRealTime(Engine::Time::RealTimePrecise()) {
    // Both lambdas capture this, so the record must stay at one address; deleted copying keeps it
    // there.
    OnTouchMove.Add([this](TouchInfo&, Engine::Touch) { Move(); });
    OnTouchFinaly.Add([this](TouchInfo&, Engine::Touch) { Finaly(); });
}

double MultiTouchController::TouchInfo::TouchingTime() const {
    return Engine::Time::RealTimePrecise() - _startRealTime;
}

float MultiTouchController::TouchInfo::TouchingDistance() const {
    return glm::length(LastPos - StartPos);
}

float MultiTouchController::TouchInfo::TouchingDistanceRatioX() const {
    return std::abs(LastPos.x - StartPos.x) / Width();
}

float MultiTouchController::TouchInfo::TouchingDistanceRatioY() const {
    return std::abs(LastPos.y - StartPos.y) / Height();
}

float MultiTouchController::TouchInfo::TouchingDistanceRatioAvgX() const {
    return std::abs(LastPos.x - StartPos.x) / MeanSide();
}

float MultiTouchController::TouchInfo::TouchingDistanceRatioAvgY() const {
    return std::abs(LastPos.y - StartPos.y) / MeanSide();
}

float MultiTouchController::TouchInfo::TouchingAxisX() const {
    return (LastPos.x - StartPos.x) / Width();
}

float MultiTouchController::TouchInfo::TouchingAxisY() const {
    return (LastPos.y - StartPos.y) / Height();
}

Vector2 MultiTouchController::TouchInfo::DragVector() const {
    return ClampLength(LastPos - StartPos, Width() * 0.5f);
}

void MultiTouchController::TouchInfo::Move() {
    Draging = true;
    // Runs before the anchors are pulled, so drags measure from this move on; StartPosRatio and
    // both start times keep their first values.
    if (_reset) {
        _followStartPos = LastPos;
        StartPos = LastPos;
        _followStartPos_X.x = LastPos.x;
        _followStartPos_Y.y = LastPos.y;
        _reset = false;
    }
    const float follow = FollowLength();
    const Vector2 behind = LastPos - _followStartPos;
    if (glm::length(behind) > follow) _followStartPos = LastPos - Unit(behind) * follow;
    const float dx = LastPos.x - _followStartPos_X.x;
    // With follow 300, the anchor at x 100 and the finger at 500, dx is 400 and the anchor moves
    // to 200. The clamp acts as the sign of dx once that is a pixel or more.
    if (std::abs(dx) > follow) _followStartPos_X.x = LastPos.x - follow * std::clamp(dx, -1.f, 1.f);
    const float dy = LastPos.y - _followStartPos_Y.y;
    if (std::abs(dy) > follow) _followStartPos_Y.y = LastPos.y - follow * std::clamp(dy, -1.f, 1.f);
}

void MultiTouchController::TouchInfo::Finaly() {
    Draging = false;
    Touch = false;
}

}  // namespace Torvane::TVUL::Utils
