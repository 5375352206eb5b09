// One row of the floor-model table: the floor levels ("years") it covers and the model rank shown for them.
#pragma once

#include <cstdint>

#include "toolkit/datatype/ValueRangeInt.h"

struct TowerData {
    HXUL::DataType::ValueRangeInt Years;
    std::int32_t Level = 0;
};
