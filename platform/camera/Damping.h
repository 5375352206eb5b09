// Frame-rate independent easing toward a goal: after the damping time 99 % of the gap is closed.
#pragma once

#include <cmath>

namespace Engine {

class Damping {
  public:
    // The part of the remaining gap to close this frame; 1 without damping.
    static float Fraction(float dampingSeconds, float deltaTime) {
        if (dampingSeconds <= 0.f) return 1.f;
        if (deltaTime <= 0.f) return 0.f;
        constexpr float LOG_RESIDUAL = -4.60517019f;  // ln(0.01)
        return 1.f - std::exp(LOG_RESIDUAL * deltaTime / dampingSeconds);
    }
};

}  // namespace Engine
