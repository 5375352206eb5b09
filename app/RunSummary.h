// The --summary line: what a run of the game came to, as one JSON object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/FrameTimeStats.h"

namespace App {

class RunSummary {
  public:
    struct Fields {
        int runs = 0;
        int wins = 0;
        int losses = 0;
        int stage = 0;
        float coins = 0.f;
        std::int64_t frames = 0;
        double game_seconds = 0.0;
        double wall_seconds = 0.0;
        // Written after the fixed ones when known; frame times as "frame_ms":{"p50":..,"p90":..,...}.
        std::optional<FrameTimeStats::Percentiles> frame_ms;
        std::optional<double> peak_rss_mb;
        // Further figures, by name, after the fixed ones.
        std::vector<std::pair<std::string, double>> extras;
    };

    explicit RunSummary(Fields fields) : _fields(std::move(fields)) {}

    // Always valid JSON: a number that is not finite (a stored coin count that overflowed) is null.
    std::string ToJson() const;

  private:
    Fields _fields;
};

}  // namespace App
