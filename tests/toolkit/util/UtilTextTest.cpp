// Text helpers: clock formats, zero filling, colour markup, stopwatches.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "toolkit/util/Util.h"

using Engine::LogCapture;

// Checks Util's text helpers through tables of inputs and expected strings, and its log output
// through a LogCapture. The capture has to exist before the logging call, because the tests read
// back the lines it collected. The stopwatch test depends on call order, since a key stays in use
// from performanceTime until performanceTimeEnd.
TEST(UtilText, ZerofillKeepsTheLastDigits) {
    const struct {
        std::string text;
        int digits;
        std::string expected;
    } cases[] = {{"5", 2, "05"}, {"123", 2, "23"}, {"7", 0, "7"},
                 {"42", 1, "2"}, {"", 3, "000"},   {"9", 4, "0009"}};
    for (const auto& c : cases) EXPECT_EQ(Util::zerofillText(c.text, c.digits), c.expected) << c.text;
    EXPECT_EQ(Util::zerofillText(5, 2), "05");
    // The decimal point counts towards the width, so 2.5 at width 4 gains a single zero.
    EXPECT_EQ(Util::zerofillText(2.5f, 4), "02.5");
}

TEST(UtilText, ClockFormatsRoundDown) {
    const struct {
        float time;
        const char* hms;
        const char* ms;
    } cases[] = {
        {3725.f, "01:02:05", "62:05"}, {0.f, "00:00:00", "00:00"},         {59.99f, "00:00:59", "00:59"},
        {-3.f, "00:00:00", "00:00"},   {360000.f, "100:00:00", "6000:00"},
    };
    // Minutes wrap at 60 in the first format only: 3725 s is 1 h 2 min 5 s, or 62 min 5 s.
    // Negative times read as zero.
    for (const auto& c : cases) {
        EXPECT_EQ(Util::GetFormattedTimeHMS(c.time), c.hms) << c.time;
        EXPECT_EQ(Util::GetFormattedTimeMS(c.time), c.ms) << c.time;
    }
}

TEST(UtilText, LogWrapsInColourMarkup) {
    LogCapture capture;
    Util::Log("saved", "red");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "<color=red>saved</color>");
}

TEST(UtilText, StopwatchLogsOnceAndRefusesAKeyInUse) {
    LogCapture capture;
    Util::performanceTime("load");
    EXPECT_THROW(Util::performanceTime("load"), std::invalid_argument);
    Util::performanceTimeEnd("load");
    // Ending a key that is no longer running is silent, which the count of one line below
    // confirms.
    Util::performanceTimeEnd("load");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text.rfind("load : ", 0), 0u);
    EXPECT_EQ(capture.Lines()[0].text.substr(capture.Lines()[0].text.size() - 2), "ms");
    // The key is free again after its end, so this start must not throw.
    Util::performanceTime("load");
    Util::performanceTimeEnd("load");
}
