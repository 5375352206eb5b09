// A closed range of whole numbers authored as two ends in either order.
#include "toolkit/datatype/ValueRangeInt.h"

#include <limits>
#include <stdexcept>

#include "platform/util/Random.h"

namespace HXUL::DataType {

ValueRangeInt ValueRangeInt::FromJson(const Engine::JsonReader& value) {
    const auto ends = value.AsArray();
    if (ends.size() != 2) value.Fail("expected a range of two whole numbers [left, right]");
    return ValueRangeInt(ends[0].AsInt(), ends[1].AsInt());
}

int ValueRangeInt::Random() const {
    constexpr int LOWEST = std::numeric_limits<int>::min();
    constexpr int HIGHEST = std::numeric_limits<int>::max();
    if (Max() < HIGHEST) return Engine::Random::Range(Min(), Max() + 1);
    // Max() + 1 would overflow: draw one below and shift up.
    if (Min() > LOWEST) return Engine::Random::Range(Min() - 1, Max()) + 1;
    throw std::out_of_range("ValueRangeInt::Random: the whole int range cannot be drawn from");
}

}  // namespace HXUL::DataType
