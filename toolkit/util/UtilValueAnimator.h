// Moves one float value to a target over time along an easing curve.
#pragma once

#include "toolkit/util/Util.h"
#include "toolkit/util/UtilFuncAnimatorManager.h"

class Util::ValueAnimator {
  public:
    // Changes of less than this only move the target; the value stays where it is.
    static constexpr float MIN_ANIMATED_CHANGE = 0.05f;

    ValueAnimator(Engine::Component& component, float initValue);

    // animFunc receives the value each frame; no easing means a straight line.
    void MoveValue(float endValue, float time, AnimationFrameFunc animFunc = {}, EasingFunc easing = {});
    void Stop() { _manager.Stop(); }

    float AnimValue() const { return _animValue; }
    float EndValue() const { return _endValue; }

    const float Initvalue;

  private:
    FuncAnimatorManager _manager;
    float _startValue;
    float _animValue;
    float _endValue;
};
