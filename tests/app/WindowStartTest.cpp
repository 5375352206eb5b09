// Without a display the game says so in one line and runs headless, so the play command works on a server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "support/TempFolder.h"

namespace {

// Unsets the display variables for one test and puts them back afterwards.
class NoDisplay {
  public:
    NoDisplay() {
        for (const char* name : NAMES) {
            const char* value = std::getenv(name);
            _saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~NoDisplay() {
        for (std::size_t i = 0; i < _saved.size(); ++i) {
            if (_saved[i]) setenv(NAMES[i], _saved[i]->c_str(), 1);
        }
    }

  private:
    static constexpr const char* NAMES[] = {"DISPLAY", "WAYLAND_DISPLAY"};
    std::vector<std::optional<std::string>> _saved;
};

TEST(WindowStart, WithoutADisplayTheRenderTestRunsHeadlessAfterOneLine) {
    NoDisplay noDisplay;
    TempFolder data;
    const std::string dir = data.Path().string();
    const char* argv[] = {"tower-runner", "--render-test", "--seconds", "0.2", "--data-dir", dir.c_str()};
    testing::internal::CaptureStderr();
    const int code = App::GameApp::Main(6, const_cast<char**>(argv));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << err;
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_NE(err.find("running headless"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
