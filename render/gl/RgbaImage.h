// A picture in memory: 8-bit RGBA rows from the top down.
#pragma once

#include <cstdint>
#include <vector>

namespace Render {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

}  // namespace Render
