// Snapshot log lines: where they were written from and the time since the previous one.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "toolkit/log/LogUtil.h"

using Torvane::TVUL::Utils::LogUtil;

// Pins the text of snapshot log lines. Two tests feed plain strings to the formatter and to the
// signature splitter; the last one makes a real logging call and reads the result back through
// LogCapture, so it covers both pieces joined together.
TEST(SnapLog, LineFormat) {
    EXPECT_EQ(LogUtil::SnapLine("A.B", "Run", 12, "2:0 \n---\nboom", std::nullopt),
              "A.B.Run (line:12) : 2:0 \n---\nboom --------------- 0.00sec (start snap time.)");
    // The time is rounded to two decimals, 1.256 to 1.26. An empty time, as in the case above,
    // prints 0.00 with the start note.
    EXPECT_EQ(LogUtil::SnapLine("A.B", "Run", 12, "x", 1.256),
              "A.B.Run (line:12) : x --------------- 1.26sec");
}

TEST(SnapLog, CallerIsReadFromTheSignature) {
    using Split = std::pair<std::string, std::string>;
    EXPECT_EQ(
        LogUtil::SplitFunctionName("void Torvane::TVUL::Utils::MultiTouchController::TouchMain(int, float)"),
        (Split{"Torvane.TVUL.Utils.MultiTouchController", "TouchMain"}));
    // The return type has its own :: and a space after the comma, so cutting at the first of
    // either would give the wrong owner.
    EXPECT_EQ(LogUtil::SplitFunctionName("std::vector<std::pair<int, int> > Game::Store::Load()"),
              (Split{"Game.Store", "Load"}));
    EXPECT_EQ(LogUtil::SplitFunctionName("int main()"), (Split{"", "main"}));
}

TEST(SnapLog, WritesOneDebugLine) {
    Engine::LogCapture capture;
    LogUtil::AutoSnapLog("hello");
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string& line = capture.Lines()[0].text;
    // gtest builds a class named after both TEST arguments and runs its TestBody, so that is the
    // caller to expect. The line number is left open, or edits above would break the test.
    EXPECT_NE(line.find("SnapLog_WritesOneDebugLine_Test.TestBody (line:"), std::string::npos) << line;
    EXPECT_NE(line.find(" : hello --------------- "), std::string::npos) << line;
}
