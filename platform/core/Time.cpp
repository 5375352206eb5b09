// The frame clock.
#include "platform/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

// Sums each frame's real time and game time, clamping the frame before scaling it.
void Time::SetTimeScale(float scale) {
    if (scale < 0.f) throw std::invalid_argument("time scale must not be negative");
    State().timeScale = scale;
}

void Time::BeginFrame(float unscaledFrameTime) {
    Clock& clock = State();
    ++clock.frameCount;
    clock.unscaledDeltaTime = std::max(unscaledFrameTime, 0.f);
    clock.realTime += clock.unscaledDeltaTime;
    // With scale 2, a stall of 1 s advances game time by 1/3 * 2, about 0.67 s.
    clock.deltaTime = std::min(clock.unscaledDeltaTime, MAXIMUM_DELTA_TIME) * clock.timeScale;
    clock.gameTime += clock.deltaTime;
}

}  // namespace Engine
