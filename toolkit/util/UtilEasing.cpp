// Easing curves.
#include "toolkit/util/UtilEasing.h"

#include <cmath>

namespace {
// Computes easing curves as plain functions of progress; none clamps its input. All run from 0 to
// 1 except parabola, which returns to 0.
constexpr float PI = 3.14159265f;
}

float Util::Easing::SineOut(float x) {
    return std::sin(x * PI * 0.5f);
}

float Util::Easing::SineInOut(float x) {
    return (std::cos(x * PI) - 1.f) * -0.5f;
}

float Util::Easing::cubicIn(float x) {
    return x * x * x;
}

float Util::Easing::cubicOut(float x) {
    const float u = 1.f - x;
    return 1.f - u * u * u;
}

// Both halves meet at 0.5: 4 * 0.125 on the left, and 1 - 0.5 with u = 1 on the right.
float Util::Easing::cubicInOut(float x) {
    if (x < 0.5f) return 4.f * x * x * x;
    const float u = 2.f - 2.f * x;
    return 1.f - 0.5f * u * u * u;
}

float Util::Easing::quintInOut(float x) {
    if (x < 0.5f) return 16.f * x * x * x * x * x;
    const float u = 2.f - 2.f * x;
    return 1.f - 0.5f * u * u * u * u * u;
}

float Util::Easing::quartOut(float x) {
    const float u = 1.f - x;
    return 1.f - u * u * u * u;
}

float Util::Easing::quadOut(float x) {
    const float u = 1.f - x;
    return 1.f - u * u;
}

// Beyond x = 2 or below 0 the root's argument is negative and the result is NaN.
float Util::Easing::circOut(float x) {
    const float u = x - 1.f;
    return std::sqrt(1.f - u * u);
}

float Util::Easing::parabola(float t) {
    return -4.f * t * (t - 1.f);
}
