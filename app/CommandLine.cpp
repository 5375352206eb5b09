// Reads the command line into launch options.
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "platform/util/Resources.h"

namespace App {

namespace fs = std::filesystem;

fs::path CommandLine::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return fs::path(xdg) / "tower-runner";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local" / "share" / "tower-runner";
}

std::optional<std::pair<int, int>> CommandLine::ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char separator = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) != 3) return std::nullopt;
    if (separator != 'x' || width < 64 || height < 64 || width > 16384 || height > 16384) return std::nullopt;
    return std::pair{width, height};
}

std::variant<LaunchOptions, EarlyExit> CommandLine::Parse(int argc, const char* const* argv) {
    LaunchOptions options;
    CLI::App parser{
        "Tower Runner: steer a tower of floors down the road, then launch its soldiers at the giant."};
    parser.name("tower-runner");
    std::string dataDir;
    std::string assetsDir;
    float seconds = 0.f;
    std::uint32_t seed = 0;
    parser.add_option("--data-dir", dataDir, "where saved data lives (default $XDG_DATA_HOME/tower-runner)");
    parser.add_option("--assets", assetsDir, "where the authored data is read from")
        ->check(CLI::ExistingDirectory);
    parser.add_flag("--headless", options.headless,
                    "no window, no audio device; fixed frame time, as fast as possible");
    parser.add_option("--frame-time", options.frameTime, "the fixed frame time of a headless run (seconds)")
        ->check(CLI::Range(0.0001f, 1.f));
    auto* secondsOption =
        parser.add_option("--seconds", seconds, "quit after this many seconds of game time")
            ->check(CLI::PositiveNumber);
    auto* seedOption = parser.add_option("--seed", seed, "seed of every random draw");
    parser.add_flag("--summary", options.summary, "print one JSON line at exit");
    std::string script;
    parser.add_option("--script", script, "scripted input, one command a line")->check(CLI::ExistingFile);
    std::string size;
    parser
        .add_option("--size", size,
                    "screen size in pixels, WxH (default 540x960 in a window, 1080x1920 headless)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return ParseSize(text) ? std::string() : "expected WxH, e.g. 540x960";
            },
            "WxH"));
    parser.add_flag("--validate-stages", options.validateStages,
                    "check every authored stage, print what is wrong, exit 0 or 2");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return EarlyExit{0, parser.help()};
    } catch (const CLI::ParseError& error) {
        return EarlyExit{2, std::string("tower-runner: ") + error.what() + " (see --help)"};
    }
    options.dataDir = dataDir.empty() ? DefaultDataDir() : fs::path(dataDir);
    options.assetsDir = assetsDir.empty() ? Engine::Resources::DefaultRoot() : fs::path(assetsDir);
    if (*secondsOption) options.seconds = seconds;
    if (*seedOption) options.seed = seed;
    if (!script.empty()) options.script = script;
    if (!size.empty()) options.screenSize = ParseSize(size);
    return options;
}

}  // namespace App
