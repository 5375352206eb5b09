// The settings a person sets once, read from the settings file and the environment; flags override them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace App {

struct UserSettings {
    std::optional<std::pair<int, int>> windowSize;
    std::optional<bool> vsync;
    std::optional<std::string> timeEndpoint;
    std::optional<std::string> adsMode;
    // Account keys: kept in memory only, never logged or echoed in an error.
    std::optional<std::string> adsAppKey;
    std::optional<std::string> attributionKey;

    // $XDG_CONFIG_HOME/tower-runner/settings.json, else ~/.config/tower-runner/settings.json.
    static std::filesystem::path DefaultPath();
    // A missing file gives empty settings; an unreadable or malformed one throws Engine::DataError.
    // TOWER_RUNNER_ADS_APP_KEY and TOWER_RUNNER_ATTRIBUTION_KEY, when set, win over the file's keys.
    static UserSettings Load(const std::filesystem::path& file);
};

}  // namespace App
