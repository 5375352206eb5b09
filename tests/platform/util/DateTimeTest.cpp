// Wall-clock date-times: text form and parsing, arithmetic, Unix readings in UTC+9, UTC and the local zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/util/DateTime.h"

using Engine::DateTime;

namespace {

// Sets the process's zone for one test; a POSIX rule needs no zone database.
class ZoneScope {
  public:
    // The old value is copied into a string before setenv, because the pointer from getenv may not
    // survive a change to the environment. tzset makes the C library read the new zone.
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) _previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // Puts back the old zone, or removes the variable if there was none, and calls tzset again so
    // that later tests in the process do not keep this zone.
    ~ZoneScope() {
        if (_previous) {
            setenv("TZ", _previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    // Empty when TZ was not set at all, which is kept apart from TZ set to an empty string.
    std::optional<std::string> _previous;
};

}  // namespace

TEST(DateTime, MinimumValueText) {
    EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime(), DateTime::MinValue());
    // Ticks count from the minimum value, so a default-built date-time is tick zero.
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
}

TEST(DateTime, PartsAndAccessorsAgree) {
    const DateTime moment = DateTime::FromParts(2024, 2, 29, 7, 8, 9, 123);
    EXPECT_EQ(moment.Year(), 2024);
    EXPECT_EQ(moment.Month(), 2);
    EXPECT_EQ(moment.Day(), 29);
    EXPECT_EQ(moment.Hour(), 7);
    EXPECT_EQ(moment.Minute(), 8);
    EXPECT_EQ(moment.Second(), 9);
    EXPECT_EQ(moment.Millisecond(), 123);
    // Date drops the time of day and leaves midnight of the same day.
    EXPECT_EQ(moment.Date(), DateTime::FromParts(2024, 2, 29));
    // Parts are checked against the calendar and not carried over: February 29 of a common year
    // throws and does not become March 1. The same holds for hour 24 and millisecond 1000.
    EXPECT_THROW(DateTime::FromParts(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::FromParts(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime::FromParts(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime::FromParts(2024, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime::FromParts(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
}

TEST(DateTime, TextRoundTrips) {
    const DateTime cases[] = {
        DateTime::MinValue(), DateTime::FromParts(1970, 1, 1), DateTime::FromParts(2024, 2, 29, 23, 59, 58),
        DateTime::FromParts(2000, 12, 31, 12, 0, 1), DateTime::FromParts(9999, 12, 31, 23, 59, 59)};
    // The listed moments are all whole seconds, since the text has no place for a fraction and
    // would not read back equal.
    for (const DateTime& moment : cases) {
        const auto parsed = DateTime::Parse(moment.ToString());
        ASSERT_TRUE(parsed) << moment.ToString();
        EXPECT_EQ(*parsed, moment);
    }
    // Month 3 and day 5 differ, so the text shows that the month comes first and that single
    // digits are padded.
    EXPECT_EQ(DateTime::FromParts(2024, 3, 5, 4, 3, 2).ToString(), "03/05/2024 04:03:02");
    // Milliseconds are not written, so the text reads back to the whole second.
    EXPECT_EQ(*DateTime::Parse(DateTime::FromParts(2024, 3, 5, 4, 3, 2, 999).ToString()),
              DateTime::FromParts(2024, 3, 5, 4, 3, 2));
}

TEST(DateTime, BadTextDoesNotParse) {
    // Parsing demands the exact layout as well as a real date: two-digit fields, a single space,
    // nothing after the seconds. The sign in "+1" is something strtol would take as a number, so
    // the fields have to be checked digit by digit or to the same effect.
    const char* cases[] = {"",
                           "13/01/2024 00:00:00",
                           "02/30/2024 00:00:00",
                           "02/29/2023 00:00:00",
                           "01/01/0000 00:00:00",
                           "01/01/2024 24:00:00",
                           "01/01/2024 23:60:00",
                           "1/1/2024 00:00:00",
                           "2024-01-01 00:00:00",
                           "01/01/2024 00:00:00 ",
                           "0a/01/2024 00:00:00",
                           "01/01/2024T00:00:00",
                           "+1/01/2024 00:00:00"};
    for (const char* text : cases) EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
}

TEST(DateTime, SecondsArithmeticCrossesDaysAndYears) {
    const DateTime start = DateTime::FromParts(2023, 12, 31, 23, 59, 30);
    const DateTime later = start.AddSeconds(45);
    // 30 seconds reach midnight and the other 15 fall in the new year.
    EXPECT_EQ(later.ToString(), "01/01/2024 00:00:15");
    EXPECT_DOUBLE_EQ(later.SecondsSince(start), 45.0);
    EXPECT_DOUBLE_EQ(start.SecondsSince(later), -45.0);
    EXPECT_EQ(start.AddSeconds(0.25).Millisecond(), 250);
    EXPECT_EQ(start.AddSeconds(-86400).ToString(), "12/30/2023 23:59:30");
    // Adding nothing keeps every tick, even far from year 1.
    const DateTime fine = DateTime::FromTicks(DateTime::MaxValue().Ticks() - 1);
    // A large tick count passed through a double could lose its low digits, so a sum done that way
    // might not return the same ticks.
    EXPECT_EQ(fine.AddSeconds(0).Ticks(), fine.Ticks());
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), std::out_of_range);
    // 1e300 seconds fits no integer tick count. Converting such a double to an integer is
    // undefined in C++, so the range must be tested before the conversion.
    EXPECT_THROW(DateTime::MinValue().AddSeconds(1e300), std::out_of_range);
}

TEST(DateTime, DaysBetweenCountsCalendarDates) {
    const DateTime lateEvening = DateTime::FromParts(2024, 2, 28, 23, 50);
    const DateTime earlyMorning = DateTime::FromParts(2024, 3, 1, 0, 10);
    // Little more than 24 hours pass, but the dates are February 28 and March 1 of a leap year,
    // two days apart. Dividing the elapsed seconds by a day would give 1.
    EXPECT_EQ(DateTime::DaysBetween(lateEvening, earlyMorning), 2);
    EXPECT_EQ(DateTime::DaysBetween(earlyMorning, lateEvening), -2);
    EXPECT_EQ(DateTime::DaysBetween(earlyMorning, earlyMorning.AddSeconds(3600)), 0);
}

TEST(DateTime, UnixTimeReadInUtcPlusNine) {
    EXPECT_EQ(DateTime::FromUnixSecondsUtc9(0).ToString(), "01/01/1970 09:00:00");
    // The UTC reading two lines down is 22:13:20, and nine hours more cross midnight into the
    // 15th.
    EXPECT_EQ(DateTime::FromUnixSecondsUtc9(1700000000).ToString(), "11/15/2023 07:13:20");
    EXPECT_EQ(DateTime::FromUnixSecondsUtc(1700000000).ToString(), "11/14/2023 22:13:20");
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1, 9).ToUnixSecondsUtc9(), 0);
    EXPECT_EQ(DateTime::FromUnixSecondsUtc9(1700000000).ToUnixSecondsUtc9(), 1700000000);
    // Whole seconds round down, also before the epoch.
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1, 8, 59, 59, 500).ToUnixSecondsUtc9(), -1);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1, 9, 0, 0, 999).ToUnixSecondsUtc9(), 0);
    // The plain UTC conversion keeps the fraction, unlike the UTC+9 one.
    EXPECT_DOUBLE_EQ(DateTime::FromParts(1970, 1, 1, 0, 0, 1, 500).ToUnixSecondsUtc(), 1.5);
}

TEST(DateTime, LocalReadingsFollowTheDeviceZone) {
    // POSIX zone strings count hours west of Greenwich, so -9 means UTC+9. The object needs a
    // name: a temporary would restore the old zone at the end of this statement.
    const ZoneScope tokyo("JST-9");
    // With the zone set to UTC+9, the local conversions must agree with the fixed UTC+9 ones in
    // both directions.
    EXPECT_EQ(DateTime::FromUnixSecondsLocal(0), DateTime::FromUnixSecondsUtc9(0));
    EXPECT_EQ(DateTime::FromParts(2024, 6, 1, 12).ToUnixSecondsLocal(),
              DateTime::FromParts(2024, 6, 1, 12).ToUnixSecondsUtc9());
    const double offset = DateTime::Now().SecondsSince(DateTime::UtcNow());
    // The two clocks are read one after the other, so a few seconds of slack are allowed around
    // nine hours.
    EXPECT_NEAR(offset, 9 * 3600.0, 5.0);
}
