// A headless run of the game goes through the real start-up and leaves the application record and the
// launch events behind.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "app/GameApp.h"
#include "platform/store/KeyValueStore.h"
#include "shell/common/HXAppData.h"
#include "shell/prefs/Prefs.h"
#include "support/TempFolder.h"

namespace {

// Plays two seconds of the game inside the test process, then opens the store it left behind and
// loads the application record from it. The result is empty if no record was found.
std::optional<HXAppData> RunAndReadRecord(const std::filesystem::path& dataDir) {
    const std::string assets = (std::filesystem::path(TR_SOURCE_DIR) / "assets").string();
    const std::string data = dataDir.string();
    const char* argv[] = {"tower-runner", "--headless",   "--seconds",  "2",
                          "--assets",     assets.c_str(), "--data-dir", data.c_str()};
    testing::internal::CaptureStderr();
    const int code = App::GameApp::Main(8, const_cast<char**>(argv));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << err;
    // Opened only after Main has returned, because a store that is still held refuses a second
    // user. It closes when this function returns, which lets the next run use the same folder.
    Engine::KeyValueStore store(dataDir);
    Engine::KeyValueStore::SetCurrent(&store);
    std::optional<HXAppData> record = HXUL::Utils::Prefs::Load<HXAppData>("app_data_dev");
    // Cleared before the local store goes away, or the current store would be a dangling pointer.
    Engine::KeyValueStore::SetCurrent(nullptr);
    return record;
}

}  // namespace

TEST(HeadlessStartUp, RunLeavesTheRecordAndTheLaunchEventsAndASecondRunKeepsTheRecord) {
    TempFolder data;
    const std::optional<HXAppData> first = RunAndReadRecord(data.Path());
    ASSERT_TRUE(first.has_value());
    // The usual text form of a UUID: 32 hex digits and 4 hyphens.
    EXPECT_EQ(first->UUID.size(), 36u);
    EXPECT_EQ(first->SoundBGMVolume, 70);
    EXPECT_EQ(first->SoundSEVolume, 100);
    std::ifstream sink(data.Path() / "analytics.jsonl");
    std::stringstream lines;
    lines << sink.rdbuf();
    const std::string events = lines.str();
    // Gives the position of an event's first appearance in the raw text. The closing quote is part
    // of the search, so "test" does not match a longer name.
    const auto at = [&](const char* name) { return events.find("\"name\":\"" + std::string(name) + "\""); };
    // Presence is asserted before order: npos is the largest position, so a missing later event
    // would pass the comparisons below.
    ASSERT_NE(at("test"), std::string::npos) << events;
    EXPECT_NE(events.find(R"("params":{"score":12345})"), std::string::npos);
    ASSERT_NE(at("app_launch_start_loading"), std::string::npos) << events;
    ASSERT_NE(at("app_launch_end_loading_no_loading_icon"), std::string::npos) << events;
    EXPECT_LT(at("test"), at("app_launch_start_loading"));
    EXPECT_LT(at("app_launch_start_loading"), at("app_launch_end_loading_no_loading_icon"));

    // Starts again on the same folder; an equal UUID shows that the record was kept and not made
    // anew.
    const std::optional<HXAppData> second = RunAndReadRecord(data.Path());
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->UUID, first->UUID);
}
