// How the game window is opened and where its pictures go.
#pragma once

#include <filesystem>
#include <optional>

namespace Render {

struct WindowSettings {
    // The game's screen in pixels; the window opens at this size and keeps its aspect when resized.
    int width = 540;
    int height = 960;
    bool vsync = true;
    // The game steps by this fixed time, as a headless run does, however long a frame takes to show:
    // game time is a whole number of steps, so a recorded window run replays headless exactly.
    float stepTime = 1.f / 60.f;
    // F12 screenshots are written here.
    std::filesystem::path dataDir = ".";
};

}  // namespace Render
