// A window for the tests that draw: portrait, without vsync, its data in the given folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/input/Screen.h"
#include "render/window/GameWindow.h"

namespace TestSupport {

// Null when there is no display, with the reason in whyNot.
inline std::unique_ptr<Render::GameWindow> OpenTestWindow(const std::filesystem::path& dataDir, int width,
                                                          int height, std::string& whyNot) {
    Engine::Screen::SetSize(width, height);
    Render::WindowSettings settings;
    settings.vsync = false;
    settings.dataDir = dataDir;
    return Render::GameWindow::Open(settings, whyNot);
}

}  // namespace TestSupport
