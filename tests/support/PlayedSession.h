// What one session of the built game left behind: its summary, its saved store without the wall-clock
// times, and its analytics events without their time stamps; two sessions compare as a whole.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/util/JsonReader.h"
#include "support/GameProcess.h"
#include "support/PrefsFile.h"

namespace TestSupport {

struct PlayedSession {
    GameResult process;
    Engine::JsonReader summary = Engine::JsonReader::Parse("{}", "no summary");
    std::map<std::string, PrefsRow> store;
    std::vector<std::string> events;

    // The game with these arguments, then --summary and --data-dir dataDir; command is the program and
    // its first arguments (the game itself when empty).
    static PlayedSession Play(const std::vector<std::string>& args, const std::filesystem::path& dataDir,
                              std::vector<std::string> command = {}) {
        if (command.empty()) command = {TR_GAME_EXE};
        command.insert(command.end(), args.begin(), args.end());
        command.insert(command.end(), {"--summary", "--data-dir", dataDir.string()});
        PlayedSession session;
        session.process = GameProcess::RunCommand(command);
        if (session.process.code != 0) return session;
        session.summary = Engine::JsonReader::Parse(session.process.out, "summary");
        session.store = PrefsFile(dataDir / "prefs.sqlite3").Rows();
        DropWallClockTimes(session.store);
        std::ifstream sink(dataDir / "analytics.jsonl");
        static const std::regex wallTime(R"("time_ms":\s*[0-9]+,?)");
        for (std::string line; std::getline(sink, line);)
            session.events.push_back(std::regex_replace(line, wallTime, ""));
        return session;
    }

    // The same summary (but for the wall-clock figures), the same store and the same events.
    static void ExpectSame(const PlayedSession& a, const PlayedSession& b) {
        for (const char* field : {"runs", "wins", "losses", "stage", "frames"})
            EXPECT_EQ(a.summary.Int(field), b.summary.Int(field)) << field;
        for (const char* field : {"coins", "game_seconds"})
            EXPECT_EQ(a.summary.Float(field), b.summary.Float(field)) << field;
        EXPECT_EQ(a.store, b.store);
        EXPECT_EQ(a.events, b.events);
    }

  private:
    // The keys that hold wall-clock times: the event logger's install time, the player's last quit time
    // and, inside the application record, the last launch time.
    static void DropWallClockTimes(std::map<std::string, PrefsRow>& store) {
        store.erase("EL_AwakeTime");
        store.erase("User+Data_LastQuitDateTime");
        if (auto record = store.find("app_data_dev"); record != store.end()) {
            static const std::regex launchTime("<LastLaunchTimeUnix>[0-9]+</LastLaunchTimeUnix>");
            record->second.text = std::regex_replace(record->second.text, launchTime, "");
        }
    }
};

}  // namespace TestSupport
