// The command line of the game: defaults, help and bad flags.
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

using namespace App;

namespace {
std::variant<LaunchOptions, EarlyExit> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tower-runner");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(CommandLine, DefaultsAndFlagsReadAsGiven) {
    auto parsed = Parse(
        {"--headless", "--seconds", "12.5", "--seed", "7", "--frame-time", "0.02", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed));
    const auto& options = std::get<LaunchOptions>(parsed);
    EXPECT_TRUE(options.headless);
    EXPECT_FLOAT_EQ(*options.seconds, 12.5f);
    EXPECT_EQ(*options.seed, 7u);
    EXPECT_FLOAT_EQ(options.frameTime, 0.02f);
    EXPECT_EQ(options.dataDir, "/tmp/x");

    const auto parsedPlain = Parse({});
    const auto& plain = std::get<LaunchOptions>(parsedPlain);
    EXPECT_FALSE(plain.headless);
    EXPECT_FLOAT_EQ(plain.frameTime, 1.f / 60.f);
    EXPECT_EQ(plain.dataDir.filename(), "tower-runner");
}

TEST(CommandLine, HelpListsFlagsAndExitsZero) {
    auto parsed = Parse({"--help"});
    ASSERT_TRUE(std::holds_alternative<EarlyExit>(parsed));
    const auto& exit = std::get<EarlyExit>(parsed);
    EXPECT_EQ(exit.code, 0);
    for (const char* flag : {"--data-dir", "--assets", "--headless", "--seconds", "--frame-time", "--seed"}) {
        EXPECT_NE(exit.text.find(flag), std::string::npos) << flag;
    }
}

TEST(CommandLine, BadFlagsExitTwoWithOneLine) {
    const std::vector<std::vector<const char*>> cases = {
        {"--bogus"},
        {"--seconds"},
        {"--seconds", "soon"},
        {"--seconds", "-3"},
        {"--frame-time", "0"},
        {"--seed", "-1"},
        {"--assets", "/definitely/not/here"},
        {"--script", "/definitely/not/here.txt"},
        {"--size", "540"},
        {"--size", "540x"},
        {"--size", "0x960"},
        {"--size", "540x960x2"},
    };
    for (const auto& args : cases) {
        auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<EarlyExit>(parsed)) << args[0];
        const auto& exit = std::get<EarlyExit>(parsed);
        EXPECT_EQ(exit.code, 2) << args[0];
        EXPECT_EQ(exit.text.find('\n'), std::string::npos) << exit.text;
    }
}

TEST(CommandLine, SizeReadsWidthAndHeight) {
    auto parsed = Parse({"--size", "540x960"});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed));
    EXPECT_EQ(std::get<LaunchOptions>(parsed).screenSize, (std::pair{540, 960}));
}
