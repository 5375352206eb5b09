// The --summary line: always one valid JSON object, with null where a figure is not a finite number, and
// the stored record as the game reads it.
#include "app/RunSummary.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "support/TempDir.h"

using App::RunSummary;

TEST(RunSummary, WritesEveryFieldAndNullForWhatIsNotFinite) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    struct Case {
        float coins;
        double gameSeconds;
        // Held as JSON values so that one comparison serves both a number and null; a nullptr in
        // the table becomes JSON null.
        nlohmann::json coinsShown;
        nlohmann::json secondsShown;
    };
    // JSON has no way to write infinity or NaN, so each of them, in either field, has to come out
    // as null.
    const Case cases[] = {
        {200.f, 1.5, 200.0, 1.5},
        {INF, 1.5, nullptr, 1.5},
        {-INF, std::nan(""), nullptr, nullptr},
        {std::nanf(""), std::numeric_limits<double>::infinity(), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        RunSummary::Fields fields;
        fields.runs = 3;
        fields.wins = 2;
        fields.losses = 1;
        fields.stage = 4;
        fields.coins = c.coins;
        fields.frames = 90;
        fields.game_seconds = c.gameSeconds;
        fields.wall_seconds = 0.25;
        // The second key holds quotes that must be escaped to keep the line valid, and its
        // infinite value shows that extras follow the same null rule as the fixed fields.
        fields.extras = {{"frame_ms_p99", 0.5}, {"odd \"name\"", INF}};
        const std::string text = RunSummary(fields).ToJson();
        // Checks validity without throwing, so a bad line is shown in the failure message before
        // parse would throw on it.
        ASSERT_TRUE(nlohmann::json::accept(text)) << text;
        const auto json = nlohmann::json::parse(text);
        EXPECT_EQ(json["runs"], 3);
        EXPECT_EQ(json["wins"], 2);
        EXPECT_EQ(json["losses"], 1);
        EXPECT_EQ(json["stage"], 4);
        EXPECT_EQ(json["frames"], 90);
        EXPECT_EQ(json["coins"], c.coinsShown) << text;
        EXPECT_EQ(json["game_seconds"], c.secondsShown) << text;
        EXPECT_EQ(json["wall_seconds"], 0.25);
        EXPECT_EQ(json["frame_ms_p99"], 0.5);
        EXPECT_EQ(json["odd \"name\""], nullptr);
    }
}

TEST(RunSummary, FrameTimesAndPeakMemoryFollowTheFixedFields) {
    RunSummary::Fields fields;
    fields.frame_ms = App::FrameTimeStats::Percentiles{0.5, 0.75, 2.0, 9.25};
    fields.peak_rss_mb = 64.5;
    fields.extras = {{"more", 1.0}};
    // The ordered type keeps the keys as they were written. The plain json type sorts them, which
    // would hide a change of order.
    const auto json = nlohmann::ordered_json::parse(RunSummary(fields).ToJson());
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"runs", "wins", "losses", "stage", "coins", "frames", "game_seconds",
                                        "wall_seconds", "frame_ms", "peak_rss_mb", "more"}));
    EXPECT_EQ(json["frame_ms"],
              nlohmann::ordered_json::parse(R"({"p50":0.5,"p90":0.75,"p99":2.0,"max":9.25})"));
    EXPECT_EQ(json["peak_rss_mb"], 64.5);

    // Fields left unset drop their keys altogether. That differs from null, which stands for a
    // figure that is present but not finite.
    RunSummary::Fields unknown;
    const auto bare = nlohmann::json::parse(RunSummary(unknown).ToJson());
    EXPECT_FALSE(bare.contains("frame_ms"));
    EXPECT_FALSE(bare.contains("peak_rss_mb"));
}

TEST(RunSummary, TheGameReportsAnOverflowingStoreAsItReadsIt) {
    const TestSupport::TempDir data;
    {
        // The table is written with plain SQLite calls before the game first runs on this folder,
        // so the game meets these values as an existing store.
        sqlite3* db = nullptr;
        sqlite3_open((data.Path() / "prefs.sqlite3").c_str(), &db);
        // A coin count beyond a float, and a stage number beyond an int (read back as its low 32 bits, 5).
        sqlite3_exec(db,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
                     "('int','float','string')), value);"
                     "INSERT INTO prefs VALUES('User+Data_Coin', 'float', 1e300);"
                     "INSERT INTO prefs VALUES('User+Data_StageID', 'int', 4294967301);",
                     nullptr, nullptr, nullptr);
        // Closes the database before the game opens the same file.
        sqlite3_close(db);
    }
    const std::string dataText = data.Path().string();
    const char* argv[] = {"tower-runner", "--headless", "--seconds",     "0.05",
                          "--summary",    "--data-dir", dataText.c_str()};
    // The game runs inside this process, so its output has to be captured here to get at the
    // summary line.
    testing::internal::CaptureStdout();
    const int code = App::GameApp::Main(7, const_cast<char**>(argv));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    // Searches from the end, so anything printed before the summary is skipped. The rest of the
    // output must then be that one object; a closing newline is harmless, being white space to
    // JSON. If no summary was printed, substr throws and the test fails.
    const std::string line = out.substr(out.rfind("{\"runs\""));
    ASSERT_TRUE(nlohmann::json::accept(line)) << out;
    const auto json = nlohmann::json::parse(line);
    // The largest float is about 3.4e38, so 1e300 is no finite coin count once read as a float.
    EXPECT_EQ(json["coins"], nullptr) << line;
    EXPECT_EQ(json["stage"], 5) << line;
    // The run's own figures come along; their sizes depend on the machine.
    const auto& ms = json["frame_ms"];
    ASSERT_TRUE(ms.is_object()) << line;
    // Only the order of the figures is checked, which holds on a fast or a slow machine: a higher
    // percentile is never below a lower one.
    EXPECT_LE(ms["p50"].get<double>(), ms["p90"].get<double>()) << line;
    EXPECT_LE(ms["p90"].get<double>(), ms["p99"].get<double>()) << line;
    EXPECT_LE(ms["p99"].get<double>(), ms["max"].get<double>()) << line;
    EXPECT_GT(json["peak_rss_mb"].get<double>(), 0.0) << line;
}
