// The built executable as scripts meet it: --help on stdout with every flag on its own line, and each way
// of failing to start ends with its exit code and one line on stderr.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDir.h"

using TestSupport::GameProcess;
using TestSupport::GameResult;

namespace {

// Splits text at newlines and drops them. A newline at the very end adds no empty last line, but a
// blank line in between is kept as an empty string.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(GameExecutable, HelpShowsEveryFlagOnALineOfItsOwnAndExitsZero) {
    const GameResult result = GameProcess::Run({"--help"});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = Lines(result.out);
    // Everything after this heading must be a flag line, as the loop below checks up to the last
    // line; a blank line or a closing remark there would fail too.
    const auto options = std::find(lines.begin(), lines.end(), "Options:");
    ASSERT_NE(options, lines.end()) << result.out;
    // A description that spills onto a line of its own would start with blanks only.
    for (auto line = options + 1; line != lines.end(); ++line)
        EXPECT_EQ(line->rfind("  -", 0), 0u) << "not a flag line: '" << *line << "'";
    for (const char* flag : {"--data-dir DIR", "--assets DIR", "--headless", "--frame-time S",
                             "--autoplay [careless]", "--runs N", "--seconds T", "--seed N", "--script FILE",
                             "--size WxH", "--ads fill|none|fail", "--time-endpoint URL", "--screenshot FILE",
                             "--summary", "--validate-stages", "--help", "--record FILE"}) {
        // The flag with its value name must be followed by a space, so "--runs N" is not satisfied
        // by a longer word that begins the same way. A flag that ends its line does not count
        // either, as there is no character left to compare.
        const bool shown = std::any_of(options, lines.end(), [&](const std::string& line) {
            const std::size_t at = line.find(flag);
            return at != std::string::npos && line.compare(at + std::string(flag).size(), 1, " ") == 0;
        });
        EXPECT_TRUE(shown) << flag;
    }
}

TEST(GameExecutable, EachWayOfFailingToStartEndsWithItsCodeAndOneLine) {
    const TestSupport::TempDir root;
    const std::string data = (root.Path() / "data").string();
    const std::filesystem::path assets = root.Path() / "assets";
    // Works on a full copy, so that the catalogue is the only broken file and the source tree
    // stays untouched.
    std::filesystem::copy(std::filesystem::path(TR_SOURCE_DIR) / "assets", assets,
                          std::filesystem::copy_options::recursive);
    // Replaces the catalogue with JSON that breaks off inside its list. The temporary stream
    // closes at the end of the statement, so the text is on disk before the game runs.
    std::ofstream(assets / "stages" / "catalogue.json") << "{ \"stages\": [";
    const std::filesystem::path empty = root.Path() / "empty";
    // A folder that exists but has nothing in it, so the failure comes from the missing settings
    // and not from the folder itself.
    std::filesystem::create_directories(empty);
    const std::filesystem::path badScript = root.Path() / "bad.txt";
    std::ofstream(badScript) << "at 1 press StartControl\nat 2 jump\n";
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    // Bad arguments, assets and scripts end with 2; a recording that cannot be opened, here
    // because its parent folders do not exist, ends with 1.
    const std::vector<Case> cases = {
        {{"stray"}, 2, "stray"},
        {{"--seed", "1", "--seed", "2"}, 2, "--seed"},
        {{"--headless=maybe"}, 2, "--headless"},
        {{"--ads", "maybe"}, 2, "maybe not in {fill,none,fail}"},
        {{"--autoplay", "sloppy"}, 2, "sloppy not in {good,careless}"},
        {{"--time-endpoint", "http://time.example"}, 2, "loopback host"},
        {{"--assets", empty.string()}, 2, "unreadable assets: " + (empty / "settings").string()},
        {{"--assets", assets.string()},
         2,
         "unreadable assets: " + (assets / "stages" / "catalogue.json").string()},
        {{"--script", badScript.string()}, 2, badScript.string() + ":2: unknown command 'jump'"},
        {{"--record", (root.Path() / "no" / "such" / "folder" / "run.txt").string()},
         1,
         "cannot write the recording"},
    };
    for (const Case& c : cases) {
        // The flags shared by all cases come first and each case adds its own. The short time
        // limit ends the game soon if it starts after all.
        std::vector<std::string> args = {"--headless", "--seconds", "0.1", "--data-dir", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const GameResult result = GameProcess::Run(args);
        const std::string shown = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(result.code, c.code) << shown << ": " << result.err;
        // The complaint belongs on stderr alone, so a script reading stdout gets nothing.
        EXPECT_EQ(result.out, "") << shown;
        // One newline in all means one line that is properly ended.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << shown << ": " << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << shown << ": " << result.err;
    }
}
