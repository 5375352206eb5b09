// The real game in a window: pictures of the title, a running frame and the goal fight are real pictures,
// each clearly unlike the others. Set TR_KEEP_PICTURES=DIR to keep them.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "render/gl/PngFile.h"
#include "support/PictureFigures.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// One short stage: a gate pair, coins, a bomb and an obstacle, then the goal at once.
constexpr const char* SHORT_STAGE = R"({
  "name": "Picture stage",
  "pieces": [{"kind": "road", "parts": [{"kind": "straight", "length": 40}]}],
  "objects": [
    {"kind": "gates", "piece": 0, "distance": 12, "left": {"type": "FLOOR", "value": 3}, "right": {"type": "LEVEL", "value": 5}},
    {"kind": "coin", "piece": 0, "distance": 18, "offset": 0, "count": 3},
    {"kind": "bomb", "piece": 0, "distance": 26, "offset": 1},
    {"kind": "obstacle", "piece": 0, "distance": 32, "offset": -1, "id": 2}
  ],
  "goal": {"length": 60, "goalLine": 4, "tower": 12, "giant": 40, "width": 8}
})";

struct Shot {
    const char* name;
    // The script, or empty for the bot.
    const char* script;
    const char* extra;
};

// The title before any press; a running frame soon after the start; the bot's run into the goal fight.
constexpr std::array<Shot, 3> SHOTS{{
    {"title", "at 3 quit\n", ""},
    {"run", "at 3 press StartControl\nat 4.7 quit\n", ""},
    {"goal", "", "--autoplay --seconds 11"},
}};

using TestSupport::PictureFigures;

class GameScreenshotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* game = std::getenv("TR_GAME");
        const char* source = std::getenv("TR_SOURCE_DIR");
        if (game == nullptr || source == nullptr || std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs TR_GAME, TR_SOURCE_DIR and a display (the Xvfb test sets them)";
        }
        _game = game;
        fs::copy(fs::path(source) / "assets", dir.Path() / "assets", fs::copy_options::recursive);
        const fs::path stages = dir.Path() / "assets" / "stages";
        for (const auto& entry : fs::directory_iterator(stages)) fs::remove(entry.path());
        std::ofstream(stages / "catalogue.json") << R"({"stages": [{"id": 1, "file": "short.json"}]})";
        std::ofstream(stages / "short.json") << SHORT_STAGE;
    }

    Render::RgbaImage Take(const Shot& shot) {
        const fs::path picture = dir.Path() / (std::string(shot.name) + ".png");
        std::string command = _game.string() + " --assets " + (dir.Path() / "assets").string() +
                              " --data-dir " + (dir.Path() / shot.name).string() + " --seed 1 --screenshot " +
                              picture.string() + " " + shot.extra;
        if (*shot.script != '\0') {
            const fs::path script = dir.Path() / (std::string(shot.name) + ".txt");
            std::ofstream(script) << shot.script;
            command += " --script " + script.string();
        }
        const int code = std::system((command + " > /dev/null 2>&1").c_str());
        EXPECT_EQ(code, 0) << command;
        std::optional<Render::RgbaImage> image = Render::PngFile::Read(picture);
        if (!image) {
            ADD_FAILURE() << "no picture from: " << command;
            return {};
        }
        if (const char* keep = std::getenv("TR_KEEP_PICTURES")) {
            fs::create_directories(keep);
            fs::copy_file(picture, fs::path(keep) / picture.filename(), fs::copy_options::overwrite_existing);
        }
        return *image;
    }

    TestSupport::TempDir dir;
    fs::path _game;
};

TEST_F(GameScreenshotsTest, TitleRunAndGoalAreRealPicturesUnlikeEachOther) {
    std::array<Render::RgbaImage, SHOTS.size()> images;
    for (std::size_t i = 0; i < SHOTS.size(); ++i) {
        SCOPED_TRACE(SHOTS[i].name);
        images[i] = Take(SHOTS[i]);
        ASSERT_EQ(images[i].width, 540);
        ASSERT_EQ(images[i].height, 960);
        const PictureFigures figures = PictureFigures::Of(images[i]);
        // Not blank, not one colour: a lit scene of many shades under its screens.
        EXPECT_GT(figures.colours, 150u);
        EXPECT_GT(figures.brightnessSpread, 20.0);
        EXPECT_GT(figures.mean[0] + figures.mean[1] + figures.mean[2], 150.0) << "too dark";
    }
    for (std::size_t i = 0; i < SHOTS.size(); ++i) {
        for (std::size_t j = i + 1; j < SHOTS.size(); ++j) {
            EXPECT_GT(PictureFigures::ChangedShare(images[i], images[j]), 0.15)
                << SHOTS[i].name << " and " << SHOTS[j].name;
        }
    }
}

}  // namespace
