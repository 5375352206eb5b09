// What the command line asked of this run of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace App {

struct LaunchOptions {
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    bool headless = false;
    float frameTime = 1.f / 60.f;
    std::optional<float> seconds;
    std::optional<std::uint32_t> seed;
    bool summary = false;
    std::optional<std::filesystem::path> script;
    // Pixels; unset means the default of the build (1080 x 1920 headless).
    std::optional<std::pair<int, int>> screenSize;
    bool validateStages = false;
    // Quit after this many finished runs.
    std::optional<int> runs;
    // The local advertisement agent's mode: "fill", "none" or "fail".
    std::string adsMode = "fill";
    // Base of the time-stamp endpoint; unset, the device clock stands in.
    std::optional<std::string> timeEndpoint;
    // Window build: a PNG of the last frame is written here at exit.
    std::optional<std::filesystem::path> screenshot;
    bool renderTest = false;
    // A bot plays: "good" or "careless".
    std::optional<std::string> autoplay;
    // Debug lines on stderr too, not only warnings and errors.
    bool verbose = false;
    // Touch 0 of the run is written here as an input script.
    std::optional<std::filesystem::path> record;
    // The settings file's window size; --size wins over it.
    std::optional<std::pair<int, int>> windowSize;
    bool vsync = true;
    // Account keys from the settings file or the environment; never logged.
    std::optional<std::string> adsAppKey;
    std::optional<std::string> attributionKey;
};

}  // namespace App
