// The game process: reads the command line, runs the frame loop headless or in a window, exits.
#pragma once

#include <optional>

#include "app/LaunchOptions.h"
#include "platform/input/InputScript.h"

namespace Render {
class GameWindow;
}

namespace App {

class GameApp {
  public:
    static int Main(int argc, char** argv);
    explicit GameApp(LaunchOptions options) : _options(std::move(options)) {}
    int Run();

  private:
    int RunLoop(const std::optional<Engine::InputScript>& script);
    int RunHeadless(const std::optional<Engine::InputScript>& script, Render::GameWindow* window);
    // The game's scenes and services on a fresh runtime, and the bot when one plays.
    void StartGame();
    int ValidateStages() const;
    LaunchOptions _options;
};

}  // namespace App
