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
};

}  // namespace App
