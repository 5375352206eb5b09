// The data directory: one the game cannot write, or another game holds, ends it with exit 1 and one line
// naming the directory.
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameApp.h"
#include "platform/store/KeyValueStore.h"
#include "support/TempDir.h"

TEST(DataDir, AnUnusableDataDirectoryEndsTheGameWithOneLine) {
    const TestSupport::TempDir root;
    // A regular file stands where a parent folder is needed, so file/data cannot be created
    // whatever rights the test runs with.
    std::ofstream(root.Path() / "file") << "not a directory";
    const auto held = root.Path() / "held";
    // Keeps its store open until the test ends; the second case needs it still held while the game
    // starts on the same folder.
    const Engine::KeyValueStore holder(held);
    struct Case {
        std::filesystem::path dataDir;
        std::string message;
    };
    const Case cases[] = {
        {root.Path() / "file" / "data",
         "cannot write the saved data in " + (root.Path() / "file" / "data").string()},
        {held, "the saved data in " + held.string() + " is in use by another process"},
    };
    for (const Case& c : cases) {
        // Owns the characters that argv points to, so it has to outlive the call to Main.
        const std::string dataText = c.dataDir.string();
        const char* argv[] = {"tower-runner", "--headless", "--seconds",
                              "0.05",         "--data-dir", dataText.c_str()};
        testing::internal::CaptureStderr();
        const int code = App::GameApp::Main(6, const_cast<char**>(argv));
        // Ends the capture before the checks, so that their own failure messages are not
        // swallowed.
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 1) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}
