// Easing curves of the tween library.
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Engine {
namespace {

// Computes eased progress from closed formulas and keeps no state between calls. Apart from
// InOutSine, the in-out curves split at t = 0.5 into an ease-in half and an ease-out half that
// meet at 0.5. The three bounce curves all derive from OutBounce. Progress is not clamped, and the
// early returns at the ends pin curves whose formula does not land exactly on 0 or 1.
constexpr float PI = std::numbers::pi_v<float>;
// Overshoot of the back curves: about 10 % past the end.
constexpr float BACK = 1.70158f;
// Each half of InOutBack is scaled to half size, so it needs this larger constant, about 2.595, to
// still overshoot by about 10 %.
constexpr float BACK_IN_OUT = BACK * 1.525f;

// Four parabolas that meet at the value 1. n equals d * d, so the first reaches 1 at t = 1 / d;
// the next three dip below 1 by 1/4, 1/16 and 1/64. The tests must stay in ascending order, as
// each relies on the earlier ones having failed.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        // Measures t from the lowest point of this arch, where the square vanishes. For t = 0.5
        // the offset is about -0.045 and the result 0.015625 + 0.75 = 0.765625.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * PI / 2.f);
        case Ease::OutSine:
            return std::sin(t * PI / 2.f);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1.f) / 2.f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.f - std::pow(1.f - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.f - std::pow(1.f - t, 4.f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.f * std::pow(t, 4.f) : 1.f - std::pow(-2.f * t + 2.f, 4.f) / 2.f;
        case Ease::InQuint:
            return std::pow(t, 5.f);
        case Ease::OutQuint:
            return 1.f - std::pow(1.f - t, 5.f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.f * std::pow(t, 5.f) : 1.f - std::pow(-2.f * t + 2.f, 5.f) / 2.f;
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0.
            return t <= 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo:
            return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f
                            : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        case Ease::InCirc:
            // max keeps a t beyond 1 from reaching the square root as a negative number, which
            // would give NaN.
            return 1.f - std::sqrt(std::max(0.f, 1.f - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.f, 1.f - (t - 1.f) * (t - 1.f)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(std::max(0.f, 1.f - 4.f * t * t))) / 2.f
                            : (std::sqrt(std::max(0.f, 1.f - std::pow(-2.f * t + 2.f, 2.f))) + 1.f) / 2.f;
        case Ease::InBack:
            return (BACK + 1.f) * t * t * t - BACK * t * t;
        case Ease::OutBack:
            return 1.f + (BACK + 1.f) * std::pow(t - 1.f, 3.f) + BACK * std::pow(t - 1.f, 2.f);
        case Ease::InOutBack:
            return t < 0.5f ? std::pow(2.f * t, 2.f) * ((BACK_IN_OUT + 1.f) * 2.f * t - BACK_IN_OUT) / 2.f
                            : (std::pow(2.f * t - 2.f, 2.f) *
                                   ((BACK_IN_OUT + 1.f) * (t * 2.f - 2.f) + BACK_IN_OUT) +
                               2.f) /
                                  2.f;
        case Ease::InElastic:
            if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
            return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * (2.f * PI / 3.f));
        case Ease::OutElastic:
            if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
            return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * (2.f * PI / 3.f)) + 1.f;
        case Ease::InOutElastic: {
            if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
            // Both halves share this wave, which is -1 at t = 0.5, so the change of sign there
            // still joins them at 0.5.
            const float wave = std::sin((20.f * t - 11.125f) * (2.f * PI / 4.5f));
            return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * wave) / 2.f
                            : std::pow(2.f, -20.f * t + 10.f) * wave / 2.f + 1.f;
        }
        case Ease::InBounce:
            return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached only by a value that is no enumerator, since every enumerator returns above.
    throw std::out_of_range("unknown ease");
}

}  // namespace Engine
