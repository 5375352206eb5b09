// One tracked finger: where it came down and is now, its trailing anchors, and its own gesture events.
#pragma once

#include <any>
#include <chrono>
#include <vector>

#include "toolkit/input/MultiTouchController.h"

namespace Torvane::TVUL::Utils {

// Owned by the controller while the finger is tracked; positions in screen pixels, y growing upward.
class MultiTouchController::TouchInfo {
  public:
    TouchInfo(int fingerId, Engine::Vector2 pos);
    TouchInfo(const TouchInfo&) = delete;
    TouchInfo& operator=(const TouchInfo&) = delete;

    // Seconds held, on the engine's real clock: unaffected by the time scale, stepped with the frames in
    // a headless run.
    double TouchingTime() const;
    float TouchingDistance() const;
    float TouchingDistanceRatioX() const;
    float TouchingDistanceRatioY() const;
    float TouchingDistanceRatioAvgX() const;
    float TouchingDistanceRatioAvgY() const;
    float TouchingAxisX() const;
    float TouchingAxisY() const;
    // From the start, no longer than half the screen width.
    Engine::Vector2 DragVector() const;
    Engine::Vector2 UpdatedDragVector() const { return LastPos - _followStartPos; }
    Engine::Vector2 UpdatedDragVectorX() const { return {LastPos.x - _followStartPos_X.x, 0.f}; }
    Engine::Vector2 UpdatedDragVectorY() const { return {0.f, LastPos.y - _followStartPos_Y.y}; }
    Engine::Vector2 FollowStartPos() const { return _followStartPos; }
    Engine::Vector2 FollowStartPosX() const { return _followStartPos_X; }
    Engine::Vector2 FollowStartPosY() const { return _followStartPos_Y; }
    // The next move puts the start and the anchors at the finger.
    void SetReset() { _reset = true; }

    int FingerId;
    // Wall-clock time when tracking began.
    std::chrono::system_clock::time_point StartTime;
    Engine::Vector2 StartPos;
    Engine::Vector2 StartPosRatio;
    Engine::Vector2 LastPos;
    Engine::Vector2 PrevPos;
    // Free for clients; the controller never writes it.
    std::vector<std::any> Args;

    // Their first listeners are the record's own Move and Finaly.
    OnTouchEvent OnTouchMove;
    OnTouchEvent OnTouchFinaly;
    OnInputEvent OnTap;
    OnInputEvent OnLongTap;
    OnInputEvent OnSwipe;
    OnInputEvent OnSwipeLeft;
    OnInputEvent OnSwipeRight;
    OnInputEvent OnSwipeUp;
    OnInputEvent OnSwipeDown;
    // Never raised; the directional flicks are.
    OnInputEvent OnFlick;
    OnInputEvent OnFlickLeft;
    OnInputEvent OnFlickRight;
    OnInputEvent OnFlickUp;
    OnInputEvent OnFlickDown;

    bool Swiped = false;
    bool LongTapped = false;
    bool Draging = false;
    bool Touch = true;

  private:
    void Move();
    void Finaly();

    Engine::Vector2 _followStartPos;
    Engine::Vector2 _followStartPos_X;
    Engine::Vector2 _followStartPos_Y;
    bool _reset = false;
    double _startRealTime;
};

}  // namespace Torvane::TVUL::Utils
