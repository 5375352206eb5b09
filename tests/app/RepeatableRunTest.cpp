// A seeded autoplay session of the built game: its summary agrees with the saved store and the analytics
// sink, and the same command run twice gives the same summary, the same store and the same events.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <vector>

#include "support/PlayedSession.h"
#include "support/TempDir.h"

using TestSupport::PlayedSession;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers make a run several times slower; a few runs still take in results, rewards and reloads.
constexpr int RUNS = 4;
#else
constexpr int RUNS = 20;
#endif

int CountEvents(const std::vector<std::string>& events, const std::string& namePrefix) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& event) {
        return event.find("\"name\":\"" + namePrefix) != std::string::npos;
    }));
}

}  // namespace

TEST(RepeatableRun, SeededAutoplayAgreesWithTheStoreAndTheSinkAndRepeatsExactly) {
    const TestSupport::TempDir root;
    const std::vector<std::string> args = {"--headless",         "--autoplay", "--runs",
                                           std::to_string(RUNS), "--seed",     "1"};
    auto second =
        std::async(std::launch::async, [&] { return PlayedSession::Play(args, root.Path() / "second"); });
    const PlayedSession first = PlayedSession::Play(args, root.Path() / "first");
    const PlayedSession again = second.get();
    ASSERT_EQ(first.process.code, 0) << first.process.err;
    ASSERT_EQ(again.process.code, 0) << again.process.err;

    const Engine::JsonReader& summary = first.summary;
    const int wins = summary.Int("wins");
    EXPECT_EQ(summary.Int("runs"), RUNS);
    EXPECT_EQ(wins + summary.Int("losses"), RUNS);
    // A fresh player starts at stage 1 and each win moves one stage on; a loss replays the stage.
    EXPECT_EQ(summary.Int("stage"), 1 + wins);
    EXPECT_EQ(first.store.at("User+Data_StageID").text, std::to_string(summary.Int("stage")));
    EXPECT_DOUBLE_EQ(std::stod(first.store.at("User+Data_Coin").text), summary.Float("coins"));
    // One interstitial request ends every run; a stage clear is logged once per stage won (stages 1 to 20
    // are logged, and twenty runs stay inside them).
    EXPECT_EQ(CountEvents(first.events, "ALL_ProtoTest_INTStart"), RUNS);
    EXPECT_EQ(CountEvents(first.events, "Day0_ProtoTest_StageClear_"), wins);
    for (int stage = 1; stage <= wins; ++stage)
        EXPECT_EQ(CountEvents(first.events, "Day0_ProtoTest_StageClear_" + std::to_string(stage) + "\""), 1)
            << stage;

    PlayedSession::ExpectSame(again, first);
}
