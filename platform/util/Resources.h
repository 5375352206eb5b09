// The authored-data root and text files read from it by relative path ("settings/TowerSettings.json").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Resources {
  public:
    // Set at start from the --assets flag; tests point it at their own folders.
    static void SetRoot(std::filesystem::path root);
    // The root set, else DefaultRoot().
    static const std::filesystem::path& Root();
    // assets/ beside the executable when that folder exists, else the source tree's assets/.
    static std::filesystem::path DefaultRoot();

    // Throws std::invalid_argument for an absolute path: every resource lives under the root.
    static std::filesystem::path PathOf(std::string_view relativePath);
    static bool Exists(std::string_view relativePath);
    // The whole file; std::nullopt when it is missing or unreadable.
    static std::optional<std::string> LoadText(std::string_view relativePath);

  private:
    // Set before the runtime starts (from --assets), it holds for every runtime after.
    struct StoredRoot {
        static constexpr bool FROM_LAUNCH = true;
        std::optional<std::filesystem::path> path;
    };
    static std::optional<std::filesystem::path>& Stored();
};

}  // namespace Engine
