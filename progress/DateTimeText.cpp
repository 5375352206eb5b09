// Local date and time as text.
#include "progress/DateTimeText.h"

#include <fmt/format.h>

#include <ctime>

// Breaks a clock reading into local calendar fields and prints them zero-padded, without fractions
// of a second.
std::string DateTimeText::Format(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 100 print as 01 and 2000.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.tm_mon + 1, local.tm_mday,
                       local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
}

std::string DateTimeText::Now() {
    return Format(std::chrono::system_clock::now());
}
