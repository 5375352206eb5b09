// A short headless start writes its launch events to DATA_DIR/analytics.jsonl, one JSON object a line.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "support/TempFolder.h"

TEST(AnalyticsSink, HeadlessStartRecordsTheLaunchEventsInOrder) {
    TempFolder data;
    const std::string dataDir = data.Path().string();
    const char* argv[] = {"tower-runner", "--headless", "--seconds", "12", "--data-dir", dataDir.c_str()};
    ASSERT_EQ(App::GameApp::Main(6, const_cast<char**>(argv)), 0);

    std::ifstream in(data.Path() / "analytics.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        ASSERT_TRUE(event["time_ms"].is_number_integer()) << line;
        ASSERT_TRUE(event["params"].is_object()) << line;
        names.push_back(event["name"]);
        if (names.back() == "test") {
            EXPECT_EQ(event["params"]["score"], 12345) << line;
        }
    }
    // The trusted time is read before the launch scene changes to the game.
    const auto at = [&](const std::string& name) { return std::find(names.begin(), names.end(), name); };
    ASSERT_NE(at("test"), names.end());
    ASSERT_NE(at("app_launch_start_loading"), names.end());
    EXPECT_LT(at("test"), at("app_launch_start_loading"));
    EXPECT_EQ(std::count(names.begin(), names.end(), "app_launch_start_loading"), 1);
}
