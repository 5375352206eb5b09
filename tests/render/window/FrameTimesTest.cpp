// Median and worst frame time over the last second.
#include "render/window/FrameTimes.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimesTest, MedianAndWorstOfTheLastSecondOnly) {
    Render::FrameTimes times;
    EXPECT_EQ(times.Median(), 0.0);
    // A slow frame, then a second and more of quick ones: the slow one falls out of the window.
    times.Record(0.5);
    for (int i = 0; i < 70; ++i) times.Record(0.016);
    EXPECT_DOUBLE_EQ(times.Worst(), 0.016);
    times.Record(0.1);
    times.Record(0.02);
    EXPECT_DOUBLE_EQ(times.Worst(), 0.1);
    EXPECT_DOUBLE_EQ(times.Median(), 0.016);
}

TEST(FrameTimesTest, AFrameLongerThanTheWindowStillCounts) {
    Render::FrameTimes times;
    times.Record(0.01);
    times.Record(2.0);
    EXPECT_DOUBLE_EQ(times.Worst(), 2.0);
    EXPECT_DOUBLE_EQ(times.Median(), 2.0);
}

}  // namespace
