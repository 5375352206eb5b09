// One row of the run-camera table: the runner levels it covers and the run camera used for them.
#pragma once

#include <cstdint>

#include "toolkit/datatype/ValueRangeInt.h"

struct CameraData {
    HXUL::DataType::ValueRangeInt Floors;
    std::int32_t CameraID = 0;
};
