// Starts the window build for a run of the game: the window the options ask for, or headless with a reason.
#pragma once

#include <memory>

#include "app/LaunchOptions.h"
#include "render/window/GameWindow.h"

namespace App {

class WindowStart {
  public:
    // The window, its size the game's screen size; null after one line on stderr when there is none.
    static std::unique_ptr<Render::GameWindow> Open(const LaunchOptions& options);
    // Loads the renderer's test scene in place of the game.
    static void LoadRenderTest();
};

}  // namespace App
