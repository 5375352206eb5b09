// A wall-clock date and time (no zone attached) from 0001-01-01 to 9999-12-31, in 100 ns ticks.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class DateTime {
  public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1'000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;

    // The minimum value, 01/01/0001 00:00:00.
    DateTime() = default;

    // Throws std::out_of_range for a date or time that does not exist.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();

    // The device's local wall-clock time.
    static DateTime Now();
    static DateTime UtcNow();

    // Unix seconds as the wall-clock time of the fixed zone UTC+9, of UTC, or of the device's zone.
    static DateTime FromUnixSecondsUtc9(std::int64_t seconds);
    static DateTime FromUnixSecondsUtc(std::int64_t seconds);
    static DateTime FromUnixSecondsLocal(std::int64_t seconds);

    // Reads the ToString form back; std::nullopt for any other text or a date that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);

    // Whole calendar days from the date of one to the date of the other (negative when to is earlier).
    static int DaysBetween(const DateTime& from, const DateTime& to);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    std::int64_t Ticks() const { return _ticks; }
    // The same day at midnight.
    DateTime Date() const { return DateTime(_ticks - _ticks % TICKS_PER_DAY); }

    // Throws std::out_of_range when the result leaves the representable range.
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(const DateTime& earlier) const;

    // This wall-clock time read in UTC+9, in UTC, or in the device's zone, as Unix seconds.
    // The whole-second forms round down.
    std::int64_t ToUnixSecondsUtc9() const;
    double ToUnixSecondsUtc() const;
    std::int64_t ToUnixSecondsLocal() const;

    // "MM/dd/yyyy HH:mm:ss"; milliseconds are not written.
    std::string ToString() const;

    // The defaulted comparison compares with a literal 0 inside, which tidy 14 takes for a null pointer.
    friend auto operator<=>(const DateTime&, const DateTime&) = default;  // NOLINT(modernize-use-nullptr)

  private:
    explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}

    std::int64_t _ticks = 0;
};

}  // namespace Engine
