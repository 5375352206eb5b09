// Reads the command line into launch options.
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "app/UserSettings.h"
#include "platform/util/DataError.h"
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

bool CommandLine::IsAllowedEndpoint(const std::string& url) {
    if (url.rfind("https://", 0) == 0) return url.size() > 8;
    if (url.rfind("http://", 0) != 0) return false;
    const std::string rest = url.substr(7);
    const std::string host = rest.substr(0, rest.find_first_of("/?#"));
    const auto hostIs = [&host](const std::string& name) {
        return host == name || host.rfind(name + ":", 0) == 0;
    };
    return hostIs("localhost") || hostIs("[::1]") || host.rfind("127.", 0) == 0;
}

bool CommandLine::IsAdsMode(const std::string& mode) {
    return mode == "fill" || mode == "none" || mode == "fail";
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
    int runs = 0;
    auto* runsOption = parser.add_option("--runs", runs, "quit after this many finished runs")
                           ->check(CLI::Range(1, 1000000));
    std::string adsMode;
    parser
        .add_option("--ads", adsMode,
                    "the local advertisement agent's mode: fill, none or fail (default fill)")
        ->check(CLI::IsMember({"fill", "none", "fail"}));
    std::string timeEndpoint;
    parser
        .add_option("--time-endpoint", timeEndpoint,
                    "base URL of the time-stamp endpoint (https; http for a loopback host only)")
        ->check(CLI::Validator(
            [](const std::string& url) { return IsAllowedEndpoint(url) ? std::string() : ENDPOINT_RULE; },
            "URL"));
    std::string screenshot;
    parser.add_option("--screenshot", screenshot, "window build: write a PNG of the last frame at exit");
    std::string record;
    parser.add_option("--record", record,
                      "write the input of the run to FILE as a script (replay with --script)");
    std::string autoplay;
    auto* autoplayOption =
        parser
            .add_option("--autoplay", autoplay,
                        "a bot plays through input like a person; 'careless' steers without looking")
            ->expected(0, 1)
            ->check(CLI::IsMember({"good", "careless"}));
    parser.add_flag("--verbose", options.verbose,
                    "print the game's debug lines too, not only warnings and errors");
    parser.add_flag("--render-test", options.renderTest,
                    "open the renderer's test scene instead of the game");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return EarlyExit{0, parser.help()};
    } catch (const CLI::ParseError& error) {
        return EarlyExit{2, std::string("tower-runner: ") + error.what() + " (see --help)"};
    }
    UserSettings settings;
    try {
        settings = UserSettings::Load(UserSettings::DefaultPath());
    } catch (const Engine::DataError& error) {
        return EarlyExit{2, std::string("tower-runner: settings: ") + error.what()};
    }
    options.windowSize = settings.windowSize;
    if (settings.vsync) options.vsync = *settings.vsync;
    options.timeEndpoint = settings.timeEndpoint;
    if (settings.adsMode) options.adsMode = *settings.adsMode;
    options.adsAppKey = settings.adsAppKey;
    options.attributionKey = settings.attributionKey;
    if (*runsOption) options.runs = runs;
    if (!adsMode.empty()) options.adsMode = adsMode;
    if (!timeEndpoint.empty()) options.timeEndpoint = timeEndpoint;
    if (!screenshot.empty()) options.screenshot = screenshot;
    if (!record.empty()) options.record = record;
    if (*autoplayOption) options.autoplay = autoplay.empty() ? "good" : autoplay;
    options.dataDir = dataDir.empty() ? DefaultDataDir() : fs::path(dataDir);
    options.assetsDir = assetsDir.empty() ? Engine::Resources::DefaultRoot() : fs::path(assetsDir);
    if (*secondsOption) options.seconds = seconds;
    if (*seedOption) options.seed = seed;
    if (!script.empty()) options.script = script;
    if (!size.empty()) options.screenSize = ParseSize(size);
    return options;
}

}  // namespace App
