// Wall time of every frame of a run, summed up as percentiles for the --summary line.
#pragma once

#include <optional>
#include <vector>

namespace App {

class FrameTimeStats {
  public:
    // Milliseconds, by nearest rank: p50 is the time that half the frames took at most.
    struct Percentiles {
        double p50 = 0.0;
        double p90 = 0.0;
        double p99 = 0.0;
        double max = 0.0;
    };

    void Record(double seconds) { _milliseconds.push_back(static_cast<float>(seconds * 1000.0)); }
    std::size_t Count() const { return _milliseconds.size(); }
    // None before the first frame.
    std::optional<Percentiles> Summary() const;

  private:
    std::vector<float> _milliseconds;
};

}  // namespace App
