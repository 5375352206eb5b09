// One row of the obstacle table: an obstacle's authored id and the playback speed of its animation.
#pragma once

#include <cstdint>

struct ObstractData {
    std::int32_t ID = 0;
    float AnimSpeed = 0.f;
};
