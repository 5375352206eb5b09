// A closed range of whole numbers authored as two ends in either order, read as [Min, Max].
#pragma once

#include <algorithm>

#include "platform/util/JsonReader.h"

namespace HXUL::DataType {

class ValueRangeInt {
  public:
    ValueRangeInt() = default;
    ValueRangeInt(int leftValue, int rightValue) : _leftValue(leftValue), _rightValue(rightValue) {}

    // Authored as a two-element array [left, right].
    static ValueRangeInt FromJson(const Engine::JsonReader& value);

    int Min() const { return std::min(_leftValue, _rightValue); }
    int Max() const { return std::max(_leftValue, _rightValue); }
    bool Between(int value) const { return Min() <= value && value <= Max(); }
    // A whole number from Min to Max, both included, from the engine's generator.
    int Random() const;

  private:
    int _leftValue = 0;
    int _rightValue = 0;
};

}  // namespace HXUL::DataType
