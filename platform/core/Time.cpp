// The frame clock.
#include "platform/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void Time::SetTimeScale(float scale) {
    if (scale < 0.f) throw std::invalid_argument("time scale must not be negative");
    _timeScale = scale;
}

void Time::Reset() {
    _deltaTime = 0.f;
    _unscaledDeltaTime = 0.f;
    _timeScale = 1.f;
    _gameTime = 0.0;
    _realTime = 0.0;
    _frameCount = 0;
    _physicsStepCount = 0;
    _targetFrameRate = -1;
    _inPhysicsStep = false;
}

void Time::BeginFrame(float unscaledFrameTime) {
    ++_frameCount;
    _unscaledDeltaTime = std::max(unscaledFrameTime, 0.f);
    _realTime += _unscaledDeltaTime;
    _deltaTime = std::min(_unscaledDeltaTime, MAXIMUM_DELTA_TIME) * _timeScale;
    _gameTime += _deltaTime;
}

}  // namespace Engine
