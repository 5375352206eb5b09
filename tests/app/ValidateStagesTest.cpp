// The --validate-stages flag: exit 0 over sound stages, 2 with the file, the field and the problem.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "support/TempFolder.h"

namespace {

int RunWith(const std::filesystem::path& assets, std::string& out, std::string& err) {
    // argv holds pointers into this string, so it needs a name and must live until Main returns.
    const std::string assetsText = assets.string();
    const char* argv[] = {"tower-runner", "--validate-stages", "--assets", assetsText.c_str()};
    // Both captures must begin before Main runs. Fetching the text also ends the capture, so later
    // test output goes to the console again.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The count must match the entries of argv, which has no closing null pointer.
    const int code = App::GameApp::Main(4, const_cast<char**>(argv));
    out = testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
    return code;
}

}  // namespace

TEST(ValidateStages, ExitsZeroOverTheAuthoredStages) {
    std::string out;
    std::string err;
    // The message after the check is put together once RunWith has returned, so it shows the
    // captured errors.
    EXPECT_EQ(RunWith(std::filesystem::path(TR_SOURCE_DIR) / "assets", out, err), 0) << err;
    EXPECT_NE(out.find("stages are sound"), std::string::npos);
    EXPECT_TRUE(err.empty()) << err;
}

TEST(ValidateStages, ExitsTwoNamingTheBadFileAndField) {
    TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "stages");
    // The catalogue lists both bad files, and the test looks for both messages after one run:
    // checking must go on past the first bad file.
    assets.Write("stages/catalogue.json",
                 R"({"stages": [{"id": 1, "file": "one.json"}, {"id": 2, "file": "two.json"}]})");
    assets.Write("stages/one.json",
                 R"({"pieces": [{"kind": "road", "parts": [{"kind": "spiral"}]}], "goal": {}})");
    // 1e309 is above the largest double, about 1.8e308, so this file fails while its JSON is read,
    // before its fields are looked at.
    assets.Write(
        "stages/two.json",
        R"({"pieces": [{"kind": "road", "parts": [{"kind": "curve", "angle": 90, "radius": 1e309}]}]})");
    std::string out;
    std::string err;
    EXPECT_EQ(RunWith(assets.Path(), out, err), 2);
    EXPECT_NE(err.find("one.json: field 'pieces[0].parts[0].kind': expected \"straight\" or \"curve\""),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("two.json: malformed JSON, number overflow parsing '1e309'"), std::string::npos)
        << err;
}

TEST(ValidateStages, GameRefusesUnreadableAssetsWithOneLineAndTouchesNoSavedData) {
    TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "stages");
    // The catalogue is well formed but lists no stages, which the game must refuse as well.
    assets.Write("stages/catalogue.json", R"({"stages": []})");
    TempFolder data;
    const std::string assetsText = assets.Path().string();
    const std::string dataText = data.Path().string();
    const char* argv[] = {"tower-runner", "--headless",       "--seconds",  "1",
                          "--assets",     assetsText.c_str(), "--data-dir", dataText.c_str()};
    testing::internal::CaptureStderr();
    const int code = App::GameApp::Main(8, const_cast<char**>(argv));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    // Exactly one line break means one line of error text, with nothing printed before or after
    // it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("unreadable assets"), std::string::npos) << err;
    // A missing database shows that the assets were refused before the store was opened in this
    // folder.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "prefs.sqlite3"));
}
