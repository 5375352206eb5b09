// Moves one float value to a target over time.
#include "toolkit/util/UtilValueAnimator.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/Debug.h"

// Animates a float through the manager's per-frame function, keeping the latest value so that a
// new move can start from it. All values begin at initValue, so a first move to that same value
// does nothing.
Util::ValueAnimator::ValueAnimator(Engine::Component& component, float initValue)
    : Initvalue(initValue),
      _manager(component),
      _startValue(initValue),
      _animValue(initValue),
      _endValue(initValue) {}

void Util::ValueAnimator::MoveValue(float endValue, float time, AnimationFrameFunc animFunc,
                                    EasingFunc easing) {
    if (endValue == _endValue) return;
    // Going from 1 to 1.03 starts no animation; one already running reads the new target on its
    // next frame.
    if (std::abs(endValue - _endValue) < MIN_ANIMATED_CHANGE) {
        _endValue = endValue;
        return;
    }
    // Starting from the current value avoids a jump when a move is interrupted.
    _startValue = _animValue;
    _endValue = endValue;
    Engine::Debug::Log(fmt::format("movevalue : {} => {}", _startValue, _endValue));
    _manager.Start(
        [this, animFunc = std::move(animFunc), easing = std::move(easing)](float r) {
            const float e = easing ? easing(r) : r;
            _animValue = _startValue + e * (_endValue - _startValue);
            if (animFunc) animFunc(_animValue);
        },
        time);
}
