// Local date and time as the general text form of the player's record: "MM/dd/yyyy HH:mm:ss".
#pragma once

#include <chrono>
#include <string>
#include <string_view>

class DateTimeText {
  public:
    // The smallest date and time, 1 January of year 1 at midnight.
    static constexpr std::string_view MIN_VALUE = "01/01/0001 00:00:00";

    static std::string Format(std::chrono::system_clock::time_point time);
    static std::string Now();
};
