// The most resident memory the process has held so far.
#pragma once

#include <optional>

namespace App {

class PeakMemory {
  public:
    // Megabytes (2^20 bytes); none where the system does not say.
    static std::optional<double> ResidentMegabytes();
};

}  // namespace App
