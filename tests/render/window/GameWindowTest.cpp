// The window under a real (or virtual) X server: the test scene's picture, the letterbox, desktop keys.
#include "render/window/GameWindow.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/InputService.h"
#include "platform/input/Screen.h"
#include "platform/render_state/MeshShapes.h"
#include "platform/ui/WorldLabel.h"
#include "render/FrameRenderer.h"
#include "render/gl/PngFile.h"
#include "render/test_scene/RenderTestScene.h"
#include "render/test_scene/SceneKit.h"
#include "support/Recorder.h"
#include "support/TempDir.h"
#include "support/TestWindow.h"

namespace {

using Render::RgbaImage;

struct Region {
    int x0, y0, x1, y1;
};

int CountPixels(const RgbaImage& image, Region region, bool (*test)(const std::uint8_t*)) {
    int count = 0;
    for (int y = region.y0; y < region.y1; ++y) {
        for (int x = region.x0; x < region.x1; ++x) count += test(image.At(x, y)) ? 1 : 0;
    }
    return count;
}

bool IsRed(const std::uint8_t* p) {
    return p[0] > 150 && p[1] < 80 && p[2] < 80;
}
bool IsBlack(const std::uint8_t* p) {
    return p[0] < 3 && p[1] < 3 && p[2] < 3;
}
bool IsDark(const std::uint8_t* p) {
    return p[0] < 90 && p[1] < 90 && p[2] < 120;
}
bool IsBright(const std::uint8_t* p) {
    return p[0] > 215 && p[1] > 215 && p[2] > 215;
}

// The window tests need a display; run from the plain test preset (no display) they are skipped, and
// under the virtual X server test, which sets TR_REQUIRE_WINDOW, a missing window fails.
class GameWindowTest : public ::testing::Test {
  protected:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;

    void SetUp() override {
        std::string whyNot;
        window = TestSupport::OpenTestWindow(dir.Path() / "data", WIDTH, HEIGHT, whyNot);
        if (window == nullptr) {
            if (std::getenv("TR_REQUIRE_WINDOW") != nullptr) FAIL() << whyNot;
            GTEST_SKIP() << whyNot;
        }
        runtime.emplace();
        window->Attach(*runtime);
        Render::RenderTestScene::Register();
        runtime->Scenes().LoadSceneNow(Render::RenderTestScene::NAME);
    }

    void TearDown() override {
        runtime.reset();
        window.reset();
        Engine::Screen::SetSize(Engine::Screen::DEFAULT_WIDTH, Engine::Screen::DEFAULT_HEIGHT);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) window->Frame(*runtime);
    }

    RgbaImage Picture(const std::string& name) {
        const auto path = dir.Path() / name;
        EXPECT_TRUE(window->WriteScreenshot(path));
        // To look at the pictures: TR_KEEP_PICTURES=DIR keeps a copy of each.
        if (const char* keep = std::getenv("TR_KEEP_PICTURES")) {
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        auto image = Render::PngFile::Read(path);
        EXPECT_TRUE(image.has_value());
        return image.value_or(RgbaImage{});
    }

    static void Press(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    TestSupport::TempDir dir;
    // Hooks that run while the runtime shuts down still write here.
    std::vector<std::string> log;
    // Outlives the runtime, as the game's window does.
    std::unique_ptr<Render::GameWindow> window;
    std::optional<Engine::Runtime> runtime;
};

TEST_F(GameWindowTest, DrawsTheTestSceneAsARealPictureWithItsText) {
    Frames(10);
    const RgbaImage picture = Picture("scene.png");
    ASSERT_EQ(picture.width, WIDTH);
    ASSERT_EQ(picture.height, HEIGHT);
    const Region all{0, 0, WIDTH, HEIGHT};
    EXPECT_EQ(CountPixels(picture, all, IsBlack), 0) << "a portrait window has no bars";
    std::set<int> colours;
    for (int y = 0; y < HEIGHT; y += 3) {
        for (int x = 0; x < WIDTH; x += 3) {
            const std::uint8_t* p = picture.At(x, y);
            colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        }
    }
    EXPECT_GT(colours.size(), 300u) << "not a flat picture";

    // The stage title is light text on the dark top bar.
    const int titleY = static_cast<int>((1.f - Render::RenderTestScene::TITLE_LABEL_HEIGHT) * HEIGHT);
    const Region title{WIDTH / 2 - 175, titleY - 28, WIDTH / 2 + 175, titleY + 28};
    EXPECT_GT(CountPixels(picture, title, IsBright), 300);
    // The Japanese message is dark text on a light panel; with the label switched off the panel is plain.
    const int messageY = static_cast<int>((1.f - Render::RenderTestScene::JAPANESE_LABEL_HEIGHT) * HEIGHT);
    const Region message{WIDTH / 2 - 200, messageY - 45, WIDTH / 2 + 200, messageY + 10};
    const int withText = CountPixels(picture, message, IsDark);
    Engine::GameObject::Find("MessageText")->SetActive(false);
    Frames(1);
    const int withoutText = CountPixels(Picture("no-text.png"), message, IsDark);
    EXPECT_GT(withText, 400);
    EXPECT_LT(withoutText, withText / 20);
}

TEST_F(GameWindowTest, LongTextWrapsInsideItsRectangle) {
    // White words on a black square in the middle of the screen; the text's box is half the square wide.
    Engine::GameObject& canvas = *Engine::GameObject::Find("Canvas");
    Render::SceneKit::Panel("Backing", canvas, {0.5f, 0.5f}, {0.f, 0.f}, {700.f, 700.f},
                            {0.f, 0.f, 0.f, 1.f});
    Render::SceneKit::Label("Wrapped", canvas, {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 700.f},
                            "wrap these words into lines", 48.f);
    Frames(2);
    const RgbaImage picture = Picture("wrapped.png");
    // The canvas scale is 0.5 at 540 x 960: the box is 150 pixels wide, the square 350.
    const int left = WIDTH / 2 - 75;
    const int right = WIDTH / 2 + 75;
    const int top = HEIGHT / 2 - 175;
    const int bottom = HEIGHT / 2 + 175;
    EXPECT_EQ(CountPixels(picture, {WIDTH / 2 - 172, top, left - 2, bottom}, IsBright), 0);
    EXPECT_EQ(CountPixels(picture, {right + 2, top, WIDTH / 2 + 172, bottom}, IsBright), 0);
    int bands = 0;
    bool inBand = false;
    for (int y = top; y < bottom; ++y) {
        const bool lit = CountPixels(picture, {left, y, right, y + 1}, IsBright) > 0;
        if (lit && !inBand) ++bands;
        inBand = lit;
    }
    EXPECT_GE(bands, 3) << "the words stand on separate lines";
}

TEST_F(GameWindowTest, LabelsPassingCloseToTheCameraLeaveTheOtherLabelsDrawn) {
    Frames(2);
    const RgbaImage alone = Picture("labels-alone.png");
    // Labels two units ahead of the eye would be rasterised hundreds of pixels tall: one just above the
    // picture, one low at its right edge.
    const Engine::Transform& eye = Engine::Camera::Main()->GetTransform();
    for (const auto& [name, offset] : {std::pair{"Overhead", Engine::Vector3{0.f, 2.5f, 0.f}},
                                       std::pair{"Beside", Engine::Vector3{0.9f, -0.8f, 0.f}}}) {
        auto& label = Engine::GameObject::Create(name).AddComponent<Engine::WorldLabel>();
        label.GetTransform().SetPosition(eye.Position() + eye.Forward() * 2.f + eye.Rotation() * offset);
        label.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        label.SetBold(true);
    }
    Frames(2);
    const RgbaImage near = Picture("labels-with-near-ones.png");
    // The band of the Japanese, level and gate labels, above where the near label shows, is unchanged.
    const Region band{0, HEIGHT / 5, WIDTH, HEIGHT / 2};
    int changed = 0;
    for (int y = band.y0; y < band.y1; ++y) {
        for (int x = band.x0; x < band.x1; ++x) {
            const std::uint8_t* a = alone.At(x, y);
            const std::uint8_t* b = near.At(x, y);
            for (int c = 0; c < 3; ++c) {
                if (std::abs(a[c] - b[c]) > 40) {
                    ++changed;
                    break;
                }
            }
        }
    }
    EXPECT_LT(changed, (band.x1 - band.x0) * (band.y1 - band.y0) / 100);
}

TEST_F(GameWindowTest, ALabelOnTopShowsThroughWhatStandsInFrontAndAnOtherOneDoesNot) {
    const Engine::Transform& eye = Engine::Camera::Main()->GetTransform();
    // A wall across the middle of the picture, and a big red label behind it.
    Render::SceneKit::Solid("Wall", Engine::MeshShapes::UnitBox(),
                            Render::SceneKit::Paint("Wall", {0.2f, 0.2f, 0.8f, 1.f}),
                            eye.Position() + eye.Forward() * 4.f, {6.f, 3.f, 0.2f})
        .GetTransform()
        .SetRotation(eye.Rotation());
    auto& label = Engine::GameObject::Create("Behind").AddComponent<Engine::WorldLabel>();
    label.GetTransform().SetPosition(eye.Position() + eye.Forward() * 8.f);
    label.SetText("MMMM");
    label.SetBold(true);
    label.SetColor({1.f, 0.f, 0.f, 1.f});
    const auto redInTheMiddle = [](const RgbaImage& image) {
        return CountPixels(image, {WIDTH / 4, HEIGHT * 2 / 5, WIDTH * 3 / 4, HEIGHT * 3 / 5}, IsRed);
    };
    Frames(2);
    EXPECT_EQ(redInTheMiddle(Picture("label-behind.png")), 0);
    label.SetOnTop(true);
    Frames(2);
    EXPECT_GT(redInTheMiddle(Picture("label-on-top.png")), 200);
}

TEST_F(GameWindowTest, SolidsHideWhatIsInsideThemMirroredOrNot) {
    // Drawing a solid's far faces instead of its near ones would show a plate hidden inside it.
    const Engine::Transform& eye = Engine::Camera::Main()->GetTransform();
    const Engine::Vector3 centre = eye.Position() + eye.Forward() * 6.f;
    Engine::GameObject& box =
        Render::SceneKit::Solid("Box", Engine::MeshShapes::UnitBox(),
                                Render::SceneKit::Paint("Box", {0.8f, 0.8f, 0.8f, 1.f}), centre);
    box.GetTransform().SetRotation(eye.Rotation());
    Render::SceneKit::Solid("Plate", Engine::MeshShapes::UnitBox(),
                            Render::SceneKit::Paint("Plate", {1.f, 0.f, 0.f, 1.f}), centre, {2.f, 2.f, 0.05f})
        .GetTransform()
        .SetRotation(eye.Rotation());
    const auto redInTheMiddle = [](const RgbaImage& image) {
        return CountPixels(image, {WIDTH / 3, HEIGHT * 2 / 5, WIDTH * 2 / 3, HEIGHT * 3 / 5}, IsRed);
    };
    for (const auto& [name, scale] : {std::pair{"plain", Engine::Vector3{3.f, 3.f, 3.f}},
                                      std::pair{"mirrored", Engine::Vector3{-3.f, 3.f, 3.f}}}) {
        SCOPED_TRACE(name);
        box.GetTransform().SetLocalScale(scale);
        Frames(2);
        EXPECT_EQ(redInTheMiddle(Picture(std::string("inside-") + name + ".png")), 0);
    }
    box.SetActive(false);
    Frames(2);
    EXPECT_GT(redInTheMiddle(Picture("inside-shown.png")), 1000) << "the plate is there to be hidden";
}

TEST_F(GameWindowTest, ALandscapeWindowLetterboxesThePortraitPicture) {
    window->SetSize(960, 540);
    Frames(5);
    ASSERT_EQ(window->DrawableSize(), std::make_pair(960, 540));
    const RgbaImage picture = Picture("landscape.png");
    ASSERT_EQ(picture.width, 960);
    // Bars of 328 pixels each side of a 304 x 540 picture.
    EXPECT_EQ(CountPixels(picture, {0, 0, 320, 540}, IsBlack), 320 * 540);
    EXPECT_EQ(CountPixels(picture, {640, 0, 960, 540}, IsBlack), 320 * 540);
    EXPECT_EQ(CountPixels(picture, {336, 0, 624, 540}, IsBlack), 0);
}

TEST_F(GameWindowTest, EscPausesAndHoldsTheGameUntilPressedAgain) {
    Engine::GameObject::Create("Listener").AddComponent<Recorder>(&log);
    Frames(2);
    log.clear();
    Press(SDLK_ESCAPE);
    Frames(1);
    ASSERT_TRUE(window->Paused());
    const auto frozenAt = Engine::Time::FrameCount();
    Frames(3);
    EXPECT_EQ(Engine::Time::FrameCount(), frozenAt);
    Press(SDLK_ESCAPE);
    Frames(2);
    EXPECT_FALSE(window->Paused());
    EXPECT_GT(Engine::Time::FrameCount(), frozenAt);
    std::vector<std::string> notifications;
    for (const auto& line : log) {
        if (line.find("Pause") != std::string::npos || line.find("Resume") != std::string::npos)
            notifications.push_back(line);
    }
    EXPECT_EQ(notifications, (std::vector<std::string>{"r.Pause", "r.Resume"}));
    // The listener writes to log until it goes; the runtime outlives this body.
    Engine::DestroyImmediate(Engine::GameObject::Find("Listener"));
}

TEST_F(GameWindowTest, FunctionKeysShowTheOverlayAndWriteScreenshots) {
    auto& renderer = runtime->Service<Render::FrameRenderer>();
    Press(SDLK_F3);
    Frames(2);
    EXPECT_TRUE(renderer.OverlayShown());
    EXPECT_GT(renderer.LastCounters().drawCalls, 5);
    // The overlay's lines stand in the top-left corner, light on a dark backing, over the top bar.
    const Region corner{0, 0, WIDTH / 2, HEIGHT / 10};
    const RgbaImage before = Picture("overlay.png");
    EXPECT_GT(CountPixels(before, corner,
                          [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] < 210; }),
              200);
    Press(SDLK_F12);
    Frames(1);
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "data")) {
        pictures += entry.path().extension() == ".png" && Render::PngFile::Read(entry.path()) ? 1 : 0;
    }
    EXPECT_EQ(pictures, 1);
}

TEST_F(GameWindowTest, TheLeftButtonIsTouchZeroAndClosingQuits) {
    // The X server's own pointer events (entering the window) come first.
    Frames(2);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 200;
    SDL_PushEvent(&down);
    Frames(1);
    const auto& touches = runtime->Service<Engine::InputService>().Touches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].fingerId, 0);
    EXPECT_FLOAT_EQ(touches[0].position.x, 100.f);
    EXPECT_FLOAT_EQ(touches[0].position.y, HEIGHT - 200.f);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frames(1);
    EXPECT_TRUE(runtime->QuitRequested());
}

TEST(GameWindowOpenTest, WithoutADisplayNoWindowOpensAndTheReasonSaysSo) {
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    std::string whyNot;
    EXPECT_EQ(Render::GameWindow::Open({}, whyNot), nullptr);
    EXPECT_NE(whyNot.find("no display"), std::string::npos) << whyNot;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
    }
}

}  // namespace
