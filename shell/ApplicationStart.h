// The application's start-up path: the shell's settings and scenes, "Common", then the launch scene.
#pragma once

#include <optional>
#include <string>

class ApplicationStart {
  public:
    struct Settings {
        // Base of the time-stamp endpoint; none, the device clock stands in.
        std::optional<std::string> timeEndpoint;
        // Account keys; never logged.
        std::optional<std::string> adsAppKey;
        std::optional<std::string> attributionKey;
    };

    // "Common" and "AppLaunch"; the game scene registers itself.
    static void RegisterScenes();
    // Once, on a fresh runtime before its first frame.
    static void Run(const Settings& settings);
};
