// The command line of the game: defaults, help and bad flags.
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

using namespace App;

namespace {
// Puts a program name in front of the given flags, because the parser takes the same count and
// array that main gets. The list is taken by value, so the insertion changes only this copy. The
// strings themselves are borrowed and must live until the call returns.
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
    // The optional values are dereferenced without a check of their own, so these lines count on
    // the parse having filled them.
    EXPECT_FLOAT_EQ(*options.seconds, 12.5f);
    EXPECT_EQ(*options.seed, 7u);
    EXPECT_FLOAT_EQ(options.frameTime, 0.02f);
    EXPECT_EQ(options.dataDir, "/tmp/x");

    // An empty list still passes one argument, the program name, which is how the game looks when
    // started without flags. If the parse ended early, std::get would throw and fail the test.
    const auto parsedPlain = Parse({});
    const auto& plain = std::get<LaunchOptions>(parsedPlain);
    EXPECT_FALSE(plain.headless);
    EXPECT_FLOAT_EQ(plain.frameTime, 1.f / 60.f);
    // Only the last path component is compared, so the test does not depend on where the parent
    // folder lies.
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

TEST(CommandLine, BadFlagsExitTwoWithOneShortLine) {
    // Two characters and 400 zeros make the 402 characters the message must count. Quoting the
    // value in full would break the 250 character limit checked below.
    const std::string hugeNegative = "-1" + std::string(400, '0');
    // This path names a regular file, not a folder, for the row that gives it as the data
    // directory.
    const std::string path = std::string(TR_SOURCE_DIR) + "/README.md";
    struct Case {
        // Borrowed pointers: the two strings built above must outlive the table.
        std::vector<const char*> args;
        // A piece the message must contain. An empty string is found in every text, so those rows
        // check only the exit code, the single line and the length.
        const char* message;
    };
    // Near neighbours take different paths: 1e39 fits a double but is above the largest float,
    // about 3.4e38, so it fails the range check, while 1e400 does not even fit a double. The seed
    // 4294967296 is 2^32, one more than 32 unsigned bits hold.
    const std::vector<Case> cases = {
        {{"--bogus"}, ""},
        {{"--seconds"}, ""},
        {{"--seconds", "soon"}, "'soon' is not a number"},
        {{"--seconds", "12abc"}, "'12abc' is not a number"},
        {{"--seconds", "0x10"}, "is not a number"},
        {{"--seconds", "-3"}, "does not lie from"},
        {{"--seconds", "nan"}, "'nan' is not a finite number"},
        {{"--seconds", "inf"}, "is not a finite number"},
        {{"--seconds", "1e39"}, "does not lie from"},
        {{"--seconds", "1e400"}, "is too large or too small"},
        {{"--seconds", hugeNegative.c_str()}, "(402 characters)"},
        {{"--frame-time", "0"}, "does not lie from"},
        {{"--frame-time", "nan"}, "is not a finite number"},
        {{"--seed", "-1"}, ""},
        {{"--seed", "1.5"}, "is not a whole number"},
        {{"--seed", "4294967296"}, "does not lie from"},
        {{"--runs", "0"}, ""},
        {{"--assets", "/definitely/not/here"}, ""},
        {{"--script", "/definitely/not/here.txt"}, ""},
        {{"--data-dir", path.c_str()}, "is not a directory"},
        {{"--size", "540"}, ""},
        {{"--size", "540x"}, ""},
        {{"--size", "0x960"}, ""},
        {{"--size", "540x960x2"}, ""},
        {{"--size", " 540x960"}, ""},
        {{"--size", "+540x960"}, ""},
        {{"--size", "540x 960"}, ""},
        {{"--size", "540 x960"}, ""},
    };
    for (const Case& c : cases) {
        auto parsed = Parse(c.args);
        const std::string shown = c.args.size() > 1 ? std::string(c.args[0]) + " " + c.args[1] : c.args[0];
        // Stops the test here, since std::get below would throw on the wrong alternative.
        ASSERT_TRUE(std::holds_alternative<EarlyExit>(parsed)) << shown;
        const auto& exit = std::get<EarlyExit>(parsed);
        EXPECT_EQ(exit.code, 2) << shown;
        // The text holds no newline at all, not even at its end.
        EXPECT_EQ(exit.text.find('\n'), std::string::npos) << exit.text;
        EXPECT_LT(exit.text.size(), 250u) << exit.text;
        EXPECT_NE(exit.text.find(c.message), std::string::npos) << exit.text;
    }
}

TEST(CommandLine, SizeReadsWidthAndHeight) {
    auto parsed = Parse({"--size", "540x960"});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed));
    EXPECT_EQ(std::get<LaunchOptions>(parsed).screenSize, (std::pair{540, 960}));
}
