// A headless run of the game goes through the real start-up and leaves the application record behind.
#include <gtest/gtest.h>

#include <optional>

#include "app/GameApp.h"
#include "platform/store/KeyValueStore.h"
#include "shell/common/HXAppData.h"
#include "shell/prefs/Prefs.h"
#include "support/TempFolder.h"

namespace {

std::optional<HXAppData> RunAndReadRecord(const std::filesystem::path& dataDir) {
    const std::string assets = (std::filesystem::path(TR_SOURCE_DIR) / "assets").string();
    const std::string data = dataDir.string();
    const char* argv[] = {"tower-runner", "--headless",   "--seconds",  "2",
                          "--assets",     assets.c_str(), "--data-dir", data.c_str()};
    testing::internal::CaptureStderr();
    const int code = App::GameApp::Main(8, const_cast<char**>(argv));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << err;
    Engine::KeyValueStore store(dataDir);
    Engine::KeyValueStore::SetCurrent(&store);
    std::optional<HXAppData> record = HXUL::Utils::Prefs::Load<HXAppData>("app_data_dev");
    Engine::KeyValueStore::SetCurrent(nullptr);
    return record;
}

}  // namespace

TEST(HeadlessStartUp, RunLeavesTheApplicationRecordAndASecondRunKeepsIt) {
    TempFolder data;
    const std::optional<HXAppData> first = RunAndReadRecord(data.Path());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->UUID.size(), 36u);
    EXPECT_EQ(first->SoundBGMVolume, 70);
    EXPECT_EQ(first->SoundSEVolume, 100);
    const std::optional<HXAppData> second = RunAndReadRecord(data.Path());
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->UUID, first->UUID);
}
