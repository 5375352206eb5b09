// Frame time percentiles by nearest rank, and none before the first frame.
#include "app/FrameTimeStats.h"

#include <gtest/gtest.h>

#include <vector>

using App::FrameTimeStats;

TEST(FrameTimeStats, PercentilesAreTheNearestRankOfTheFramesSeen) {
    struct Case {
        const char* name;
        std::vector<double> milliseconds;
        double p50, p90, p99, max;
    };
    std::vector<double> hundred;
    // Recorded out of order: 100, 99, ..., 1.
    for (int ms = 100; ms >= 1; --ms) hundred.push_back(ms);
    // Nearest rank takes the value at position ceil(p * n) of the sorted times, so every result is
    // a time that was recorded. With two frames p50 is position 1 and p90 is position ceil(1.8) =
    // 2. With ten frames p90 is position 9, still 1 ms, and p99 is position ceil(9.9) = 10, the
    // slow frame.
    const Case cases[] = {
        {"one frame", {4.0}, 4.0, 4.0, 4.0, 4.0},
        {"two frames", {3.0, 1.0}, 1.0, 3.0, 3.0, 3.0},
        {"a hundred frames", hundred, 50.0, 90.0, 99.0, 100.0},
        {"one slow frame among ten", {1, 1, 1, 1, 1, 1, 1, 1, 1, 30}, 1.0, 1.0, 30.0, 30.0},
    };
    for (const Case& c : cases) {
        FrameTimeStats stats;
        // Times go in as seconds and come out as milliseconds.
        for (double ms : c.milliseconds) stats.Record(ms / 1000.0);
        const auto summary = stats.Summary();
        ASSERT_TRUE(summary.has_value()) << c.name;
        EXPECT_NEAR(summary->p50, c.p50, 1e-4) << c.name;
        EXPECT_NEAR(summary->p90, c.p90, 1e-4) << c.name;
        EXPECT_NEAR(summary->p99, c.p99, 1e-4) << c.name;
        EXPECT_NEAR(summary->max, c.max, 1e-4) << c.name;
    }
}

TEST(FrameTimeStats, NoFramesNoSummary) {
    EXPECT_FALSE(FrameTimeStats().Summary().has_value());
}
