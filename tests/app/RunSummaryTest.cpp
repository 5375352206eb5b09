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
        nlohmann::json coinsShown;
        nlohmann::json secondsShown;
    };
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
        fields.extras = {{"frame_ms_p99", 0.5}, {"odd \"name\"", INF}};
        const std::string text = RunSummary(fields).ToJson();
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

TEST(RunSummary, TheGameReportsAnOverflowingStoreAsItReadsIt) {
    const TestSupport::TempDir data;
    {
        sqlite3* db = nullptr;
        sqlite3_open((data.Path() / "prefs.sqlite3").c_str(), &db);
        // A coin count beyond a float, and a stage number beyond an int (read back as its low 32 bits, 5).
        sqlite3_exec(db,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
                     "('int','float','string')), value);"
                     "INSERT INTO prefs VALUES('User+Data_Coin', 'float', 1e300);"
                     "INSERT INTO prefs VALUES('User+Data_StageID', 'int', 4294967301);",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string dataText = data.Path().string();
    const char* argv[] = {"tower-runner", "--headless", "--seconds",     "0.05",
                          "--summary",    "--data-dir", dataText.c_str()};
    testing::internal::CaptureStdout();
    const int code = App::GameApp::Main(7, const_cast<char**>(argv));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    const std::string line = out.substr(out.rfind('{'));
    ASSERT_TRUE(nlohmann::json::accept(line)) << out;
    const auto json = nlohmann::json::parse(line);
    EXPECT_EQ(json["coins"], nullptr) << line;
    EXPECT_EQ(json["stage"], 5) << line;
}
