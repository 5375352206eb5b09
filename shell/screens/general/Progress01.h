// A ratio that always lies within [0, 1].
#pragma once

#include <algorithm>

namespace UITemplate::Scripts::General {

class Progress01 {
  public:
    // A NaN reads as 0.
    explicit Progress01(float value) : _value(value > 0.f ? std::min(value, 1.f) : 0.f) {}

    float Value() const { return _value; }

  private:
    float _value;
};

}  // namespace UITemplate::Scripts::General
