// Reads the command line into launch options; the flags are the game's external contract.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "app/LaunchOptions.h"

namespace App {

// What parsing decided: run with these options, or exit at once with this code and text.
struct EarlyExit {
    int code;
    std::string text;
};

class CommandLine {
  public:
    static std::variant<LaunchOptions, EarlyExit> Parse(int argc, const char* const* argv);
    static std::filesystem::path DefaultDataDir();
    // "540x960" -> {540, 960}; each side 64 to 16384 pixels.
    static std::optional<std::pair<int, int>> ParseSize(const std::string& text);
    // https, or plain http to a loopback host (tests).
    static bool IsAllowedEndpoint(const std::string& url);
    // Given as the endpoint, it turns the endpoint off (even one the settings file sets): the device
    // clock stands in for the trusted time.
    static constexpr const char* NO_ENDPOINT = "none";
    static constexpr const char* ENDPOINT_RULE = "expected an https URL, http to a loopback host, or none";
    static bool IsAdsMode(const std::string& mode);
};

}  // namespace App
