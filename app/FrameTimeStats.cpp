// Frame time percentiles.
#include "app/FrameTimeStats.h"

#include <algorithm>
#include <cmath>

namespace App {

// Copies and sorts the recorded times, then picks percentiles by nearest rank without
// interpolating.
std::optional<FrameTimeStats::Percentiles> FrameTimeStats::Summary() const {
    if (_milliseconds.empty()) return std::nullopt;
    std::vector<float> sorted = _milliseconds;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = [&](double percent) {
        const auto count = static_cast<double>(sorted.size());
        // With 5 frames, p50 is ceil(2.5) = 3, index 2, and p99 is ceil(4.95) = 5, index 4.
        const auto index = static_cast<std::size_t>(std::max(1.0, std::ceil(percent / 100.0 * count))) - 1;
        return static_cast<double>(sorted[index]);
    };
    return Percentiles{rank(50.0), rank(90.0), rank(99.0), static_cast<double>(sorted.back())};
}

}  // namespace App
