// The game process: reads the command line, runs the frame loop headless or in a window, exits.
#pragma once

#include "app/LaunchOptions.h"

namespace App {

class GameApp {
  public:
    static int Main(int argc, char** argv);
    explicit GameApp(LaunchOptions options) : _options(std::move(options)) {}
    int Run();

  private:
    int RunLoop();
    int RunHeadless();
    LaunchOptions _options;
};

}  // namespace App
