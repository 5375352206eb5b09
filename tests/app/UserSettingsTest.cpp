// The person's settings file: values, flags winning over it, keys from the environment, bad files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <vector>

#include "app/CommandLine.h"
#include "support/TempDir.h"

using namespace App;

namespace {

// Points XDG_CONFIG_HOME at a fresh folder holding the given settings text, and clears the key variables.
class SettingsScope {
  public:
    // Flags aside, the parser's answers depend on the process environment, so a scope must stand
    // before Parse is called. The key variables are cleared because a key set on the machine would
    // win over the file under test.
    explicit SettingsScope(const std::string& text) {
        std::filesystem::create_directories(_dir.Path() / "tower-runner");
        // Empty text leaves the folder without a settings file, which is how a test asks for the
        // defaults. The unnamed stream closes at the end of the statement, so the file is complete
        // before anything reads it.
        if (!text.empty()) std::ofstream(_dir.Path() / "tower-runner" / "settings.json") << text;
        setenv("XDG_CONFIG_HOME", _dir.Path().c_str(), 1);
        unsetenv("TOWER_RUNNER_ADS_APP_KEY");
        unsetenv("TOWER_RUNNER_ATTRIBUTION_KEY");
    }
    // The variables are unset, not put back to earlier values. This body runs before _dir is
    // destroyed, so the setting is gone before the folder object is.
    ~SettingsScope() {
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("TOWER_RUNNER_ADS_APP_KEY");
        unsetenv("TOWER_RUNNER_ATTRIBUTION_KEY");
    }

  private:
    TestSupport::TempDir _dir;
};

// The list is taken by value so that the program name can be put in front, where argv[0] belongs;
// tests pass just the flags.
std::variant<LaunchOptions, EarlyExit> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tower-runner");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(UserSettings, FileValuesApplyAndFlagsWin) {
    SettingsScope scope(
        R"({"window_size": "720x1280", "vsync": false, "time_endpoint": "https://time.example",
                           "ads_mode": "none", "ads_app_key": "app-key", "attribution_key": "attr-key"})");
    // std::get throws if parsing ended in an EarlyExit, so a refused file fails the test here
    // instead of giving empty options.
    const auto fromFile = std::get<LaunchOptions>(Parse({}));
    EXPECT_EQ(fromFile.windowSize, (std::pair{720, 1280}));
    // The file's window size must not spill over into the separate screen size.
    EXPECT_FALSE(fromFile.screenSize.has_value());
    EXPECT_FALSE(fromFile.vsync);
    EXPECT_EQ(fromFile.timeEndpoint, "https://time.example");
    EXPECT_EQ(fromFile.adsMode, "none");
    EXPECT_EQ(fromFile.adsAppKey, "app-key");
    EXPECT_EQ(fromFile.attributionKey, "attr-key");

    // The file still stands, so these values show the flags replacing both of its entries. Plain
    // http passes here because the address is the machine's own.
    const auto flagged =
        std::get<LaunchOptions>(Parse({"--ads", "fail", "--time-endpoint", "http://127.0.0.1:8080"}));
    EXPECT_EQ(flagged.adsMode, "fail");
    EXPECT_EQ(flagged.timeEndpoint, "http://127.0.0.1:8080");
    // As a flag, none clears the endpoint the file has set; it does not fall back to it.
    EXPECT_FALSE(std::get<LaunchOptions>(Parse({"--time-endpoint", "none"})).timeEndpoint.has_value());
}

TEST(UserSettings, NoneAsTheFileEndpointLetsTheDeviceClockStandIn) {
    SettingsScope scope(R"({"time_endpoint": "none"})");
    EXPECT_FALSE(std::get<LaunchOptions>(Parse({})).timeEndpoint.has_value());
}

TEST(UserSettings, EnvironmentKeysWinOverTheFile) {
    SettingsScope scope(R"({"ads_app_key": "file-key"})");
    // These must be set after the scope is made, since its constructor unsets them. One key is
    // also in the file and shows the override; the other shows that the environment alone is
    // enough.
    setenv("TOWER_RUNNER_ADS_APP_KEY", "env-key", 1);
    setenv("TOWER_RUNNER_ATTRIBUTION_KEY", "env-attr", 1);
    const auto options = std::get<LaunchOptions>(Parse({}));
    EXPECT_EQ(options.adsAppKey, "env-key");
    EXPECT_EQ(options.attributionKey, "env-attr");
}

TEST(UserSettings, NoFileGivesDefaults) {
    SettingsScope scope("");
    const auto options = std::get<LaunchOptions>(Parse({}));
    EXPECT_EQ(options.adsMode, "fill");
    EXPECT_TRUE(options.vsync);
    EXPECT_FALSE(options.timeEndpoint.has_value());
    EXPECT_FALSE(options.adsAppKey.has_value());
}

TEST(UserSettings, BadFilesExitTwoWithoutEchoingKeys) {
    // The cases cover broken syntax, wrong types, values outside the allowed set and a misspelt
    // name. The last lacks a comma right after a key's value, where a parser's own message could
    // quote the text it had just read.
    const std::vector<std::string> cases = {
        "{ not json",
        R"({"window_size": "big"})",
        R"({"vsync": "yes"})",
        R"({"time_endpoint": "ftp://time.example"})",
        R"({"time_endpoint": "http://time.example"})",
        R"({"ads_mode": "always"})",
        R"({"ads_app_key": 12345})",
        R"({"vsinc": false})",
        R"({"ads_app_key": "12345" "attribution_key": "x"})",
    };
    for (const std::string& text : cases) {
        // A scope for each text gives it a folder of its own, and ends before the next one sets
        // the variables again.
        SettingsScope scope(text);
        const auto parsed = Parse({});
        ASSERT_TRUE(std::holds_alternative<EarlyExit>(parsed)) << text;
        const auto& exit = std::get<EarlyExit>(parsed);
        EXPECT_EQ(exit.code, 2) << text;
        EXPECT_NE(exit.text.find("settings.json"), std::string::npos) << exit.text;
        // Both key cases use 12345 as the value, whether as a number or as a string, so one search
        // finds either in the message.
        EXPECT_EQ(exit.text.find("12345"), std::string::npos) << exit.text;
    }
}

TEST(CommandLine, EndpointsAndModesFollowTheirRules) {
    // Any named host needs https, while plain http is for the loopback names and addresses. The
    // host must match as a whole: localhost.evil.example merely begins with an allowed name. An
    // https address without a host is refused too.
    const std::vector<std::pair<std::string, bool>> endpoints = {
        {"https://time.example", true},
        {"https://time.example/base", true},
        {"http://127.0.0.1:9000", true},
        {"http://localhost:9000/x", true},
        {"http://[::1]:9000", true},
        {"http://time.example", false},
        {"http://localhost.evil.example", false},
        {"https://", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& [url, allowed] : endpoints)
        EXPECT_EQ(CommandLine::IsAllowedEndpoint(url), allowed) << url;

    // An empty scope keeps a settings file on the machine from changing the outcomes below.
    SettingsScope scope("");
    for (const std::vector<const char*>& args :
         std::vector<std::vector<const char*>>{{"--ads", "sometimes"},
                                               {"--runs", "0"},
                                               {"--runs", "many"},
                                               {"--time-endpoint", "http://time.example"}}) {
        const auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<EarlyExit>(parsed)) << args[0] << ' ' << args[1];
        EXPECT_EQ(std::get<EarlyExit>(parsed).code, 2);
    }
    // The render test flag takes no value, and autoplay stays unset unless it is asked for.
    const auto options =
        std::get<LaunchOptions>(Parse({"--runs", "3", "--screenshot", "/tmp/shot.png", "--render-test"}));
    EXPECT_EQ(options.runs, 3);
    EXPECT_EQ(options.screenshot, std::filesystem::path("/tmp/shot.png"));
    EXPECT_TRUE(options.renderTest);
    EXPECT_FALSE(options.autoplay.has_value());
    // The value of --autoplay may be left out and is then good. When a word follows, it is taken
    // as the value, and the next flag is still read as a flag.
    EXPECT_EQ(std::get<LaunchOptions>(Parse({"--autoplay"})).autoplay, "good");
    EXPECT_EQ(std::get<LaunchOptions>(Parse({"--autoplay", "careless", "--headless"})).autoplay, "careless");
}
