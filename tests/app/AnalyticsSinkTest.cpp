// A short headless start writes its launch events to DATA_DIR/analytics.jsonl, one JSON object a line.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "support/TempFolder.h"

namespace {

// Names of the events a short headless start on dataDir adds to its analytics file.
std::vector<std::string> StartAndReadNewEvents(const std::filesystem::path& dataDir, std::size_t& seen) {
    const std::string dir = dataDir.string();
    const char* argv[] = {"tower-runner", "--headless", "--seconds", "12", "--data-dir", dir.c_str()};
    EXPECT_EQ(App::GameApp::Main(6, const_cast<char**>(argv)), 0);
    std::ifstream in(dataDir / "analytics.jsonl");
    std::vector<std::string> names;
    std::size_t index = 0;
    for (std::string line; std::getline(in, line); ++index) {
        const auto event = nlohmann::json::parse(line);
        EXPECT_TRUE(event["time_ms"].is_number_integer()) << line;
        EXPECT_TRUE(event["params"].is_object()) << line;
        if (event["name"] == "test") {
            EXPECT_EQ(event["params"]["score"], 12345) << line;
        }
        if (index >= seen) names.push_back(event["name"]);
    }
    seen = index;
    return names;
}

}  // namespace

TEST(AnalyticsSink, HeadlessStartsRecordTheLaunchEventsInOrder) {
    TempFolder data;
    std::size_t seen = 0;
    EXPECT_EQ(StartAndReadNewEvents(data.Path(), seen),
              (std::vector<std::string>{"test", "app_launch_start_loading", "Day0_ProtoTest_GameLoading_0",
                                        "Day0_ProtoTest_GameLoading_25", "Day0_ProtoTest_GameLoading_50",
                                        "Day0_ProtoTest_GameLoading_75", "Day0_ProtoTest_Splash",
                                        "Day0_ProtoTest_HomeDisplay", "Day0_ProtoTest_GameLoading_100",
                                        "app_launch_end_loading_no_loading_icon"}));
    // The install day's once-only events are not sent again by the next start.
    EXPECT_EQ(StartAndReadNewEvents(data.Path(), seen),
              (std::vector<std::string>{"test", "app_launch_start_loading",
                                        "app_launch_end_loading_no_loading_icon"}));
}
