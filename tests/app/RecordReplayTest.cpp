// A recorded run of the built game, headless or in a window, replayed headless by its script with the same
// seed, comes to the same summary, the same store and the same events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/PlayedSession.h"
#include "support/TempDir.h"

using TestSupport::PlayedSession;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Slower under the sanitizers; one run still ends in a result screen and a reload.
constexpr int RUNS = 1;
#else
constexpr int RUNS = 3;
#endif

void ExpectReplaysTheRecording(const PlayedSession& recorded, const std::filesystem::path& script,
                               const std::filesystem::path& dataDir, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--headless", "--seed", "4", "--script", script.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const PlayedSession replayed = PlayedSession::Play(args, dataDir);
    ASSERT_EQ(replayed.process.code, 0) << replayed.process.err;
    EXPECT_EQ(replayed.summary.Int("runs"), recorded.summary.Int("runs"));
    PlayedSession::ExpectSame(replayed, recorded);
}

}  // namespace

TEST(RecordReplay, AHeadlessAutoplayRunReplaysFromItsRecording) {
    const TestSupport::TempDir root;
    const auto script = root.Path() / "run.script";
    const PlayedSession recorded =
        PlayedSession::Play({"--headless", "--autoplay", "--runs", std::to_string(RUNS), "--seed", "4",
                             "--record", script.string()},
                            root.Path() / "recorded");
    ASSERT_EQ(recorded.process.code, 0) << recorded.process.err;
    ASSERT_EQ(recorded.summary.Int("runs"), RUNS);
    ExpectReplaysTheRecording(recorded, script, root.Path() / "replayed", {});
}

// The window steps the game by the fixed frame time whatever its frames take, so game time and steps
// are a headless run's. Runs from its own test under the virtual X server, one at a time.
TEST(RecordReplay, AWindowRunUnderTheVirtualXServerReplaysHeadless) {
    if (std::getenv("TR_REQUIRE_WINDOW") == nullptr) GTEST_SKIP() << "runs under the virtual X server";
    const TestSupport::TempDir root;
    const auto script = root.Path() / "window.script";
    // Touches are screen pixels: the replay needs the window's screen size, which the recording names.
    const PlayedSession recorded = PlayedSession::Play(
        {"--autoplay", "--runs", "1", "--seed", "4", "--record", script.string()}, root.Path() / "recorded",
        {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", TR_GAME_EXE});
    ASSERT_EQ(recorded.process.code, 0) << recorded.process.err;
    ASSERT_EQ(recorded.process.err.find("headless"), std::string::npos)
        << "no window: " << recorded.process.err;
    ASSERT_EQ(recorded.summary.Int("runs"), 1);
    std::ifstream in(script);
    std::string header;
    std::getline(in, header);
    EXPECT_NE(header.find("screen 540x960"), std::string::npos) << header;
    ExpectReplaysTheRecording(recorded, script, root.Path() / "replayed", {"--size", "540x960"});
}
