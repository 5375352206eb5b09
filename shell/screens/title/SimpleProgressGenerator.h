// Marker states for a row: cleared before the current stage, next at it, none after.
#pragma once

#include <vector>

#include "shell/screens/title/ProgressState.h"

namespace UITemplate::Parts::Scripts::Title::Progress {

class SimpleProgressGenerator {
  public:
    // A negative count is a programming error.
    std::vector<ProgressState> Generate(int nowProgress, int markerCount) const;
};

}  // namespace UITemplate::Parts::Scripts::Title::Progress
