// A seeded autoplay session of the built game: its summary agrees with the saved store and the analytics
// sink, and the same command run twice gives the same summary, the same store and the same events.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/util/JsonReader.h"
#include "support/GameProcess.h"
#include "support/PrefsFile.h"
#include "support/TempDir.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers make a run several times slower; a few runs still take in results, rewards and reloads.
constexpr int RUNS = 4;
#else
constexpr int RUNS = 20;
#endif

// What the game left behind after one session.
struct Session {
    int code = -1;
    std::string err;
    Engine::JsonReader summary = Engine::JsonReader::Parse("{}", "empty");
    std::map<std::string, TestSupport::PrefsRow> store;
    // Each event's name and parameters, without its wall-clock time.
    std::vector<std::string> events;
};

// The keys that hold wall-clock times: the install time of the event logger, the player's last quit
// time and, inside the application record, the last launch time.
void DropWallClockTimes(std::map<std::string, TestSupport::PrefsRow>& store) {
    store.erase("EL_AwakeTime");
    store.erase("User+Data_LastQuitDateTime");
    if (auto record = store.find("app_data_dev"); record != store.end()) {
        static const std::regex launchTime("<LastLaunchTimeUnix>[0-9]+</LastLaunchTimeUnix>");
        record->second.text = std::regex_replace(record->second.text, launchTime, "");
    }
}

Session Play(const std::filesystem::path& dataDir) {
    const TestSupport::GameResult result =
        TestSupport::GameProcess::Run({"--headless", "--autoplay", "--runs", std::to_string(RUNS), "--seed",
                                       "1", "--summary", "--data-dir", dataDir.string()});
    Session session;
    session.code = result.code;
    session.err = result.err;
    if (result.code != 0) return session;
    session.summary = Engine::JsonReader::Parse(result.out, "summary");
    session.store = TestSupport::PrefsFile(dataDir / "prefs.sqlite3").Rows();
    DropWallClockTimes(session.store);
    std::ifstream sink(dataDir / "analytics.jsonl");
    static const std::regex wallTime(R"("time_ms":\s*[0-9]+,?)");
    for (std::string line; std::getline(sink, line);)
        session.events.push_back(std::regex_replace(line, wallTime, ""));
    return session;
}

int CountEvents(const std::vector<std::string>& events, const std::string& namePrefix) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& event) {
        return event.find("\"name\":\"" + namePrefix) != std::string::npos;
    }));
}

}  // namespace

TEST(RepeatableRun, SeededAutoplayAgreesWithTheStoreAndTheSinkAndRepeatsExactly) {
    const TestSupport::TempDir root;
    auto second = std::async(std::launch::async, [&] { return Play(root.Path() / "second"); });
    const Session first = Play(root.Path() / "first");
    const Session again = second.get();
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(again.code, 0) << again.err;

    const Engine::JsonReader& summary = first.summary;
    const int wins = summary.Int("wins");
    const int losses = summary.Int("losses");
    EXPECT_EQ(summary.Int("runs"), RUNS);
    EXPECT_EQ(wins + losses, RUNS);
    // A fresh player starts at stage 1 and each win moves one stage on; a loss replays the stage.
    EXPECT_EQ(summary.Int("stage"), 1 + wins);
    EXPECT_EQ(first.store.at("User+Data_StageID").text, std::to_string(summary.Int("stage")));
    EXPECT_DOUBLE_EQ(std::stod(first.store.at("User+Data_Coin").text), summary.Float("coins"));
    // One interstitial request ends every run; a stage clear is logged once per stage won.
    EXPECT_EQ(CountEvents(first.events, "ALL_ProtoTest_INTStart"), RUNS);
    EXPECT_EQ(CountEvents(first.events, "Day0_ProtoTest_StageClear_"), wins);
    for (int stage = 1; stage <= wins; ++stage)
        EXPECT_EQ(CountEvents(first.events, "Day0_ProtoTest_StageClear_" + std::to_string(stage) + "\""), 1)
            << stage;

    for (const char* field : {"runs", "wins", "losses", "stage", "frames"})
        EXPECT_EQ(again.summary.Int(field), summary.Int(field)) << field;
    for (const char* field : {"coins", "game_seconds"})
        EXPECT_EQ(again.summary.Float(field), summary.Float(field)) << field;
    EXPECT_EQ(again.store, first.store);
    EXPECT_EQ(again.events, first.events);
}
