// Frame time statistics.
#include "render/window/FrameTimes.h"

#include <algorithm>
#include <vector>

namespace Render {

// Keeps a sliding window of frame durations: Record adds at the back and drops from the front
// while the rest still fills WINDOW_SECONDS; Median and Worst read that window, giving 0.0 when
// empty.
void FrameTimes::Record(double seconds) {
    _times.push_back(seconds);
    _sum += seconds;
    // The newest frame always stays, however long it took.
    while (_times.size() > 1 && _sum - _times.front() >= WINDOW_SECONDS) {
        _sum -= _times.front();
        _times.pop_front();
    }
}

double FrameTimes::Median() const {
    if (_times.empty()) return 0.0;
    std::vector<double> sorted(_times.begin(), _times.end());
    // With four times the index is 2, the upper of the two middle values.
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

double FrameTimes::Worst() const {
    return _times.empty() ? 0.0 : *std::max_element(_times.begin(), _times.end());
}

}  // namespace Render
