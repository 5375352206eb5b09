// Marker states for a row of stage markers.
#include "shell/screens/title/SimpleProgressGenerator.h"

#include <stdexcept>

namespace UITemplate::Parts::Scripts::Title::Progress {

// Builds one state per marker by comparing its index with the current stage: nowProgress 2 and
// markerCount 4 give Cleared, Cleared, Next, None.
std::vector<ProgressState> SimpleProgressGenerator::Generate(int nowProgress, int markerCount) const {
    if (markerCount < 0) throw std::invalid_argument("markerCount");
    std::vector<ProgressState> states(static_cast<std::size_t>(markerCount));
    for (int i = 0; i < markerCount; ++i) {
        // A negative nowProgress makes all markers None, and one at or past markerCount makes them
        // all Cleared with no Next.
        states[static_cast<std::size_t>(i)] = i < nowProgress    ? ProgressState::Cleared
                                              : i == nowProgress ? ProgressState::Next
                                                                 : ProgressState::None;
    }
    return states;
}

}  // namespace UITemplate::Parts::Scripts::Title::Progress
