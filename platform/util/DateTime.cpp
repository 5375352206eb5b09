// A wall-clock date and time in 100 ns ticks; civil-date arithmetic by Howard Hinnant's date library.
#include "platform/util/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <date/date.h>
#include <fmt/format.h>

namespace Engine {
namespace {

// Dates are held as one count of ticks since 01/01/0001, and calendar fields are worked out from
// it on request. Unix times are moved onto that count by a fixed epoch offset, while the device's
// zone goes through the C library's localtime_r and mktime. The factories check the range before
// constructing, so a stored count lies between 0 and MAX_TICKS, and the field getters rely on it
// never being negative.
constexpr date::sys_days FIRST_DAY = date::year{1} / date::January / 1;
// The last tick before year 10000, which is 9999-12-31 23:59:59.9999999.
constexpr std::int64_t MAX_TICKS =
    (date::sys_days{date::year{10000} / date::January / 1} - FIRST_DAY).count() * DateTime::TICKS_PER_DAY - 1;
constexpr std::int64_t UNIX_EPOCH_TICKS =
    (date::sys_days{date::year{1970} / date::January / 1} - FIRST_DAY).count() * DateTime::TICKS_PER_DAY;
constexpr std::int64_t UTC9_OFFSET_SECONDS = std::int64_t{9} * 3600;

// Division in C++ truncates toward zero, which would round times before 1970 up. For a positive
// divisor this rounds down: -15 by 10 gives -2, not -1, while -20 by 10 stays -2.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

date::year_month_day CivilDate(std::int64_t ticks) {
    return date::year_month_day{FIRST_DAY + date::days{ticks / DateTime::TICKS_PER_DAY}};
}

std::int64_t TimeOfDay(std::int64_t ticks) {
    return ticks % DateTime::TICKS_PER_DAY;
}

DateTime FromTm(const std::tm& local, std::int64_t extraTicks) {
    // Zones with leap seconds can report second 60; it is read as the last second of the minute.
    const DateTime whole = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                               local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
    return DateTime::FromTicks(whole.Ticks() + extraTicks);
}

DateTime LocalFromUnix(std::int64_t seconds, std::int64_t extraTicks) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // The _r form writes to the caller's buffer instead of a shared static one, so threads can
    // convert at the same time.
    if (localtime_r(&time, &local) == nullptr) {
        throw std::out_of_range("Unix time " + std::to_string(seconds) + " has no local date");
    }
    // A local year outside 1 to 9999 is still refused, by FromParts.
    return FromTm(local, extraTicks);
}

std::int64_t UnixTicksNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TICKS_PER_SECOND>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Reads exactly `count` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    // Signs and spaces are refused as well. There is no bounds check here: at + count must lie
    // within the text, which Parse ensures by testing the length first.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    // Tested on the plain ints because the date library keeps months and days in narrower types,
    // where a large number could wrap into a valid one. The ok() call then catches days that a
    // month lacks, such as 30 February.
    const bool inRange = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    const date::year_month_day civil{date::year{year}, date::month(static_cast<unsigned>(month)),
                                     date::day(static_cast<unsigned>(day))};
    if (!inRange || !civil.ok()) {
        throw std::out_of_range(fmt::format("no such date: {:04}-{:02}-{:02}", year, month, day));
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range(
            fmt::format("no such time: {:02}:{:02}:{:02}.{:03}", hour, minute, second, millisecond));
    }
    const std::int64_t days = (date::sys_days{civil} - FIRST_DAY).count();
    // One second past midnight on 01/02/0001 is 1 day and 1 second: 864,000,000,000 + 10,000,000
    // ticks.
    return DateTime(days * TICKS_PER_DAY + ((hour * 60LL + minute) * 60 + second) * TICKS_PER_SECOND +
                    millisecond * TICKS_PER_MILLISECOND);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > MAX_TICKS) throw std::out_of_range(fmt::format("{} ticks is not a date", ticks));
    return DateTime(ticks);
}

DateTime DateTime::MaxValue() {
    return DateTime(MAX_TICKS);
}

DateTime DateTime::Now() {
    const std::int64_t ticks = UnixTicksNow();
    // The zone conversion takes whole seconds only, so the fraction is split off and added back
    // afterwards. Rounding down keeps that fraction from 0 to 9,999,999 ticks even with a clock
    // set before 1970.
    const std::int64_t seconds = FloorDiv(ticks, TICKS_PER_SECOND);
    return LocalFromUnix(seconds, ticks - seconds * TICKS_PER_SECOND);
}

DateTime DateTime::UtcNow() {
    return FromTicks(UNIX_EPOCH_TICKS + UnixTicksNow());
}

DateTime DateTime::FromUnixSecondsUtc9(std::int64_t seconds) {
    // The UTC date must be representable first; the shift then throws if it passes the end of
    // 9999.
    return FromUnixSecondsUtc(seconds).AddSeconds(UTC9_OFFSET_SECONDS);
}

DateTime DateTime::FromUnixSecondsUtc(std::int64_t seconds) {
    // The limits are compared in seconds, before the multiplication, so a huge input cannot
    // overflow the tick count.
    if (seconds < -UNIX_EPOCH_TICKS / TICKS_PER_SECOND ||
        seconds > (MAX_TICKS - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND) {
        throw std::out_of_range(fmt::format("Unix time {} is not a date", seconds));
    }
    return DateTime(UNIX_EPOCH_TICKS + seconds * TICKS_PER_SECOND);
}

DateTime DateTime::FromUnixSecondsLocal(std::int64_t seconds) {
    return LocalFromUnix(seconds, 0);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The length test comes first, which makes the fixed indices here and in Digits valid.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const auto month = Digits(text, 0, 2), day = Digits(text, 3, 2), year = Digits(text, 6, 4);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!month || !day || !year || !hour || !minute || !second) return std::nullopt;
    // FromParts decides whether the date exists, so 02/30/2024 or an hour of 24 becomes nullopt
    // instead of an exception.
    try {
        return FromParts(*year, *month, *day, *hour, *minute, *second);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

int DateTime::DaysBetween(const DateTime& from, const DateTime& to) {
    // Each side is cut to its day before subtracting, so 23:59 to 00:01 the next day counts as 1,
    // though only two minutes pass.
    return static_cast<int>(to._ticks / TICKS_PER_DAY - from._ticks / TICKS_PER_DAY);
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(_ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(_ticks) / (3600 * TICKS_PER_SECOND));
}
int DateTime::Minute() const {
    // At 15:30:45 the day is 930 whole minutes old, and 930 % 60 leaves 30.
    return static_cast<int>(TimeOfDay(_ticks) / (60 * TICKS_PER_SECOND) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(_ticks) / TICKS_PER_SECOND % 60);
}
int DateTime::Millisecond() const {
    // A day is a whole number of seconds, so the time of day need not be separated first.
    return static_cast<int>(_ticks / TICKS_PER_MILLISECOND % 1000);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // The offset is rounded on its own so that large tick counts keep their precision.
    const double offset = std::round(seconds * TICKS_PER_SECOND);
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // It also guards the cast below, which is undefined for values that do not fit.
    if (!(offset >= -static_cast<double>(_ticks) && offset <= static_cast<double>(MAX_TICKS - _ticks))) {
        throw std::out_of_range(fmt::format("{} + {} s is not a date", ToString(), seconds));
    }
    // FromTicks checks again because the upper limit above can round up when converted to double.
    return FromTicks(_ticks + static_cast<std::int64_t>(offset));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    // Subtracted as integers first, so the precision lost depends on the gap and not on the dates.
    // The result is negative when earlier is in fact later.
    return static_cast<double>(_ticks - earlier._ticks) / TICKS_PER_SECOND;
}

std::int64_t DateTime::ToUnixSecondsUtc9() const {
    // 1970-01-01 09:00:00 in UTC+9 is 32,400 seconds after the epoch's wall clock, less 32,400,
    // giving 0.
    return FloorDiv(_ticks - UNIX_EPOCH_TICKS, TICKS_PER_SECOND) - UTC9_OFFSET_SECONDS;
}

double DateTime::ToUnixSecondsUtc() const {
    return static_cast<double>(_ticks - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
}

std::int64_t DateTime::ToUnixSecondsLocal() const {
    std::tm local{};
    // These offsets undo the ones in FromTm: tm counts years from 1900 and months from 0.
    local.tm_year = Year() - 1900;
    local.tm_mon = Month() - 1;
    local.tm_mday = Day();
    local.tm_hour = Hour();
    local.tm_min = Minute();
    local.tm_sec = Second();
    // Let the zone rules decide whether daylight saving applies at that moment.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

std::string DateTime::ToString() const {
    // Zero-padded to a fixed 19 characters, the only length Parse accepts.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(),
                       Second());
}

}  // namespace Engine
