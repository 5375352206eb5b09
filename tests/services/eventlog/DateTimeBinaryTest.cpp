// The binary form of the first-launch stamp: UTC ticks with the local mark, read back in the device's zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "services/eventlog/DateTimeBinary.h"
#include "services/eventlog/EventLogger.h"
#include "support/ServicesFixture.h"

using Engine::DateTime;
using HXUL::Scripts::Log::EventLog::DateTimeBinary;

namespace {

// Puts the process in a fixed zone for one test.
class ZoneScope {
  public:
    explicit ZoneScope(const char* zone) {
        // Copied into a string because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        // The C library takes up the new TZ value through tzset, so both the change and the
        // restoration call it.
        tzset();
    }
    ~ZoneScope() {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    // Empty when TZ was not set at all, in which case the destructor removes the variable instead
    // of setting it to an empty text.
    std::optional<std::string> _old;
};

// The top bit, which is the sign bit of a signed 64-bit value, so a marked stamp reads as
// negative.
constexpr std::uint64_t LOCAL = std::uint64_t{1} << 63;

}  // namespace

TEST(DateTimeBinary, LocalTimeIsStoredAsItsUtcInstantWithTheLocalMark) {
    // POSIX zone strings count westwards, so JST-9 is nine hours ahead of UTC: 09:00 local on the
    // 25th is 00:00 UTC.
    ZoneScope zone("JST-9");
    const DateTime local = DateTime::FromParts(2026, 12, 25, 9, 0, 0, 250);
    const std::int64_t utcTicks = DateTime::FromParts(2026, 12, 25, 0, 0, 0, 250).Ticks();
    const std::int64_t binary = DateTimeBinary::ToBinary(local);
    EXPECT_EQ(static_cast<std::uint64_t>(binary), static_cast<std::uint64_t>(utcTicks) | LOCAL);
    EXPECT_LT(binary, 0);
    EXPECT_EQ(DateTimeBinary::FromBinary(binary), local);
}

TEST(DateTimeBinary, ReadingTakesTheTicksAsUtcWhateverTheMark) {
    ZoneScope zone("JST-9");
    const std::int64_t utcTicks = DateTime::FromParts(2026, 1, 1, 15).Ticks();
    // 15:00 UTC plus nine hours is midnight of the next day, with the mark or without it.
    const DateTime expected = DateTime::FromParts(2026, 1, 2, 0);
    EXPECT_EQ(DateTimeBinary::FromBinary(utcTicks), expected);
    EXPECT_EQ(
        DateTimeBinary::FromBinary(static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | LOCAL)),
        expected);
}

TEST(DateTimeBinary, InstantBeforeYearOneWrapsBelowTheCeilingAndReadsBack) {
    ZoneScope zone("JST-9");
    const DateTime local = DateTime::FromParts(1, 1, 1, 3);
    const std::int64_t binary = DateTimeBinary::ToBinary(local);
    // 03:00 local on the first day is six hours before tick zero in UTC. The negative count is
    // stored as the ceiling minus six hours, which keeps it clear of the mark.
    const std::int64_t expectedTicks = DateTimeBinary::TICKS_CEILING - 6 * 3600 * DateTime::TICKS_PER_SECOND;
    EXPECT_EQ(static_cast<std::uint64_t>(binary), static_cast<std::uint64_t>(expectedTicks) | LOCAL);
    EXPECT_EQ(DateTimeBinary::FromBinary(binary), local);
}

class FirstLaunchStamp : public ServicesFixture {};

TEST_F(FirstLaunchStamp, FirstLoggerStoresTheLaunchAsDecimalBinaryText) {
    // With no offset the local and UTC ticks are equal, so the expected value needs only the mark
    // added.
    ZoneScope zone("UTC0");
    HXUL::Scripts::Log::EventLog::EventLogger logger("", "_", Clock());
    const std::uint64_t expected = static_cast<std::uint64_t>(now.Ticks()) | LOCAL;
    // The text is that of the signed value, so it starts with a minus sign.
    EXPECT_EQ(Store().GetString("EL_AwakeTime"), std::to_string(static_cast<std::int64_t>(expected)));
    EXPECT_EQ(logger.PlayDayCount(), 0);
}
