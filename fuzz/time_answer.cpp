// Fuzzes the time-stamp endpoint's answer as the game reads it: Unix seconds as decimal text, turned
// into the device's and the server's date-times.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "shell/time/NTP.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int64_t seconds = HXUL::Utils::NTP::ReadAnswer(text);
    if (seconds == 0) return 0;
    try {
        HXUL::Utils::NTP::ToUnixTime(HXUL::Utils::NTP::FromUnixTime(seconds));
        HXUL::Utils::NTP::GetDateTimeFromUnixTime(seconds);
    } catch (const std::out_of_range&) {
    }
    return 0;
}
