// Reads the command line into launch options.
#include "app/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>

#include "app/ArgumentNumber.h"
#include "app/UserSettings.h"
#include "platform/util/DataError.h"
#include "platform/util/Resources.h"

namespace App {

namespace fs = std::filesystem;

// Builds the launch options from three layers: defaults, then the settings file, then the flags,
// each overriding the one before. Parse first collects flag values as text while CLI11 validators
// reject bad ones, then loads the settings file, and only then converts and merges. Whatever goes
// wrong on the way comes back as an EarlyExit with code 2, and a request for help as one with code
// 0, so nothing here prints or exits by itself.
fs::path CommandLine::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return fs::path(xdg) / "tower-runner";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local" / "share" / "tower-runner";
}

namespace {

// A CLI11 check that the flag's word is a number of that kind and range.
CLI::Validator Number(ArgumentNumber::Kind kind, double low, double high, const char* name) {
    const ArgumentNumber number(kind, low, high);
    // CLI11 takes an empty string as a pass and other text as the error, which is just what
    // Problem returns. The lambda holds its own copy of number because the validator outlives this
    // call.
    return CLI::Validator([number](const std::string& text) { return number.Problem(text); }, name);
}

// One side of a size: digits only, no sign, no space.
std::optional<int> SizeSide(std::string_view digits) {
    // Five digits are enough for 16384 and keep std::stoi within int, since the largest value it
    // can see is 99999. Leading zeros pass: 00540 reads as 540.
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const int side = std::stoi(std::string(digits));
    if (side < 64 || side > 16384) return std::nullopt;
    return side;
}

// CLI11 quotes whole arguments in some errors; a message stays one short line.
std::string ShortLine(std::string text) {
    constexpr std::size_t LONGEST = 200;
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    // The cut leaves 200 bytes and adds three dots, so the result is at most 203 long.
    if (text.size() > LONGEST) text = text.substr(0, LONGEST) + "...";
    return text;
}

}  // namespace

std::optional<std::pair<int, int>> CommandLine::ParseSize(const std::string& text) {
    // Splits at the first lower-case x: 540x960 gives 540 and 960. In 540x960x2 the height part is
    // 960x2, which SizeSide refuses for its x. A missing side arrives there as an empty string and
    // is refused too.
    const std::size_t separator = text.find('x');
    if (separator == std::string::npos) return std::nullopt;
    const auto width = SizeSide(std::string_view(text).substr(0, separator));
    const auto height = SizeSide(std::string_view(text).substr(separator + 1));
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}

bool CommandLine::IsAllowedEndpoint(const std::string& url) {
    if (url.rfind("https://", 0) == 0) return url.size() > 8;
    if (url.rfind("http://", 0) != 0) return false;
    const std::string rest = url.substr(7);
    const std::string host = rest.substr(0, rest.find_first_of("/?#"));
    const auto hostIs = [&host](const std::string& name) {
        // The name must fill the host or be followed by a colon and port, so localhost:8080
        // matches and localhost.example does not.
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
    using Kind = ArgumentNumber::Kind;
    // Values are held as text so that an empty string can mean that the flag was not given; the
    // merge below then leaves the setting or default alone. The plain switches write straight into
    // options instead.
    std::string dataDir;
    std::string assetsDir;
    std::string frameTime;
    std::string seconds;
    std::string seed;
    std::string script;
    std::string size;
    std::string runs;
    std::string adsMode;
    std::string timeEndpoint;
    std::string screenshot;
    std::string record;
    std::string autoplay;
    parser.add_option("--data-dir", dataDir, "where saved data lives (default $XDG_DATA_HOME/tower-runner)")
        ->option_text("DIR");
    parser
        .add_option("--assets", assetsDir,
                    "where the authored data is read from (default assets/ beside the game)")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    parser.add_flag("--headless", options.headless,
                    "no window, no audio device; fixed frame time, as fast as it goes");
    parser
        .add_option("--frame-time", frameTime,
                    "the fixed frame time the game steps by, headless or in a window (default 1/60 s)")
        ->option_text("S")
        ->check(Number(Kind::Real, 0.0001, 1.0, "SECONDS"));
    // The value is optional, so an empty string cannot tell a bare --autoplay from no flag at all.
    // The option pointer is kept to ask CLI11 whether the flag appeared.
    CLI::Option* autoplayOption =
        parser
            .add_option("--autoplay", autoplay,
                        "a bot plays through input like a person; careless: without looking")
            ->option_text("[careless]")
            ->expected(0, 1)
            ->check(CLI::IsMember({"good", "careless"}));
    parser.add_option("--runs", runs, "quit after N finished runs (a run finishes when its scene reloads)")
        ->option_text("N")
        ->check(Number(Kind::Whole, 1, 1000000, "N"));
    parser.add_option("--seconds", seconds, "quit after T seconds of game time")
        ->option_text("T")
        ->check(Number(Kind::Real, 0.001, 1e9, "SECONDS"));
    // The upper bound is 2^32 - 1, the largest std::uint32_t, and a double holds each whole number
    // up to it exactly, so the later cast loses nothing.
    parser.add_option("--seed", seed, "seed of every random draw (bot and game)")
        ->option_text("N")
        ->check(Number(Kind::Whole, 0, 4294967295.0, "N"));
    parser
        .add_option("--script", script,
                    "scripted input, one command a line (at SECONDS down X Y, press NAME ...)")
        ->option_text("FILE")
        ->check(CLI::ExistingFile);
    parser
        .add_option("--record", record,
                    "write touch 0 of the run to FILE as a script to replay with --script")
        ->option_text("FILE");
    parser
        .add_option("--size", size, "screen size in pixels (default 540x960 in a window, 1080x1920 headless)")
        ->option_text("WxH")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return ParseSize(text) ? std::string() : "expected WxH, e.g. 540x960";
            },
            "WxH"));
    parser.add_option("--ads", adsMode, "the local advertisement agent's mode (default fill)")
        ->option_text("fill|none|fail")
        ->check(CLI::IsMember({"fill", "none", "fail"}));
    parser
        .add_option("--time-endpoint", timeEndpoint,
                    "time-stamp endpoint: https, http to a loopback host, or none")
        ->option_text("URL")
        ->check(CLI::Validator(
            [](const std::string& url) {
                return url == NO_ENDPOINT || IsAllowedEndpoint(url) ? std::string() : ENDPOINT_RULE;
            },
            "URL"));
    parser.add_option("--screenshot", screenshot, "window build: write a PNG of the last frame at exit")
        ->option_text("FILE");
    parser.add_flag("--summary", options.summary, "print one JSON line at exit");
    parser.add_flag("--validate-stages", options.validateStages,
                    "check every authored stage and settings file, print what is wrong, exit 0 or 2");
    parser.add_flag("--render-test", options.renderTest,
                    "open the renderer's test scene instead of the game");
    parser.add_flag("--verbose", options.verbose,
                    "print the game's debug lines too, not only warnings and errors");
    // Every flag on one line: the column fits the longest flag with its value.
    std::size_t widest = 0;
    for (const CLI::Option* option : parser.get_options()) {
        const std::string& text = option->get_option_text();
        widest =
            std::max(widest, option->get_name(false, true).size() + (text.empty() ? 0 : text.size() + 1));
    }
    // The widest entry is --autoplay [careless]: 10 characters, a space and 10 more make 21, so
    // the column becomes 25 and leaves a gap before the description.
    parser.get_formatter()->column_width(widest + 4);
    try {
        // CallForHelp is itself a ParseError in CLI11, so its handler has to come first; otherwise
        // asking for help would end with code 2 and an error text.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::string help = parser.help();
        // Main adds a newline of its own when it prints the text.
        help.erase(help.find_last_not_of('\n') + 1);
        return EarlyExit{0, help};
    } catch (const CLI::ParseError& error) {
        // The hint is added after ShortLine has cut the message, so even a very long argument
        // cannot push it off the end.
        return EarlyExit{
            2, fmt::format("{} (see --help)", ShortLine(fmt::format("tower-runner: {}", error.what())))};
    }
    // A directory that does not exist yet is accepted; only an existing path of another type is
    // refused. The error_code overloads report a failed lookup as false instead of throwing, so
    // such a path passes on from here.
    if (std::error_code error; !dataDir.empty() && std::filesystem::exists(dataDir, error) &&
                               !std::filesystem::is_directory(dataDir, error)) {
        return EarlyExit{
            2,
            fmt::format("{} (see --help)",
                        ShortLine(fmt::format("tower-runner: --data-dir: {} is not a directory", dataDir)))};
    }
    // Loaded after the flags have parsed, so --help and flag errors are answered even when the
    // settings file is broken.
    UserSettings settings;
    try {
        settings = UserSettings::Load(UserSettings::DefaultPath());
    } catch (const Engine::DataError& error) {
        return EarlyExit{2, ShortLine(fmt::format("tower-runner: settings: {}", error.what()))};
    }
    // The settings go in first and the flags below overwrite them. The window size stays in a
    // field apart from screenSize, so both the file's size and the flag's reach the code that
    // opens the window.
    options.windowSize = settings.windowSize;
    if (settings.vsync) options.vsync = *settings.vsync;
    options.timeEndpoint = settings.timeEndpoint;
    if (settings.adsMode) options.adsMode = *settings.adsMode;
    options.adsAppKey = settings.adsAppKey;
    options.attributionKey = settings.attributionKey;
    // The validator has already held this to a whole number from 1 to 1000000, so the cast to int
    // is exact.
    if (!runs.empty()) options.runs = static_cast<int>(ArgumentNumber::Read(runs));
    if (!adsMode.empty()) options.adsMode = adsMode;
    if (!timeEndpoint.empty()) options.timeEndpoint = timeEndpoint;
    // Done after both sources are merged, so the word none works from either, and given as a flag
    // it also clears an address from the settings file.
    if (options.timeEndpoint == NO_ENDPOINT) options.timeEndpoint.reset();
    if (!screenshot.empty()) options.screenshot = screenshot;
    if (!record.empty()) options.record = record;
    // A bare --autoplay means the good bot.
    if (*autoplayOption) options.autoplay = autoplay.empty() ? "good" : autoplay;
    options.dataDir = dataDir.empty() ? DefaultDataDir() : fs::path(dataDir);
    options.assetsDir = assetsDir.empty() ? Engine::Resources::DefaultRoot() : fs::path(assetsDir);
    if (!frameTime.empty()) options.frameTime = static_cast<float>(ArgumentNumber::Read(frameTime));
    if (!seconds.empty()) options.seconds = static_cast<float>(ArgumentNumber::Read(seconds));
    if (!seed.empty()) options.seed = static_cast<std::uint32_t>(ArgumentNumber::Read(seed));
    if (!script.empty()) options.script = script;
    // The flag's validator ran ParseSize on this same text, so a size that was given is present
    // here.
    if (!size.empty()) options.screenSize = ParseSize(size);
    return options;
}

}  // namespace App
