// Easing curves: each maps x in [0, 1] to the curve's value.
#pragma once

#include "toolkit/util/Util.h"

class Util::Easing {
  public:
    static float SineOut(float x);
    static float SineInOut(float x);
    static float cubicIn(float x);
    static float cubicOut(float x);
    static float cubicInOut(float x);
    static float quintInOut(float x);
    static float quartOut(float x);
    static float quadOut(float x);
    static float circOut(float x);
    // 0 at both ends, 1 at the middle.
    static float parabola(float t);
};
