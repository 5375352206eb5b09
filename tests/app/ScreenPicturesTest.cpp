// Screens the game's flow never shows by itself, pictured over the real game scene in a window: the
// welcome-back screen with both headings, and the plain fade with its loading icon. Set
// TR_KEEP_PICTURES=DIR to keep the pictures.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/DeviceServicesSetup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Screen.h"
#include "platform/store/KeyValueStore.h"
#include "platform/util/Resources.h"
#include "render/gl/PngFile.h"
#include "render/window/GameWindow.h"
#include "shell/ApplicationStart.h"
#include "shell/loading/LoadingManager.h"
#include "shell/screens/build/CommonOverlays.h"
#include "shell/screens/title/UITitle.h"
#include "shell/screens/welcome/UIWelcomeBack.h"
#include "stage_play/scene/MainGameAssets.h"
#include "stage_play/scene/MainGameScene.h"
#include "support/PictureFigures.h"
#include "support/TempFolder.h"
#include "support/TestWindow.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::PictureFigures;

constexpr float STEP = 1.f / 60.f;

class ScreenPicturesTest : public ::testing::Test {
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
        Engine::Resources::SetRoot(fs::path(TR_SOURCE_DIR) / "assets");
        store = std::make_unique<Engine::KeyValueStore>(dir.Path() / "data");
        Engine::KeyValueStore::SetCurrent(store.get());
        runtime.emplace();
        window->Attach(*runtime);
        App::LaunchOptions options;
        options.dataDir = dir.Path() / "data";
        App::DeviceServicesSetup::Install(options);
        Assets::MainGame::Scene::MainGameScene::Register(Assets::MainGame::Scene::MainGameAssets::Load());
        ApplicationStart::Run({});
        UITemplate::Build::CommonOverlays::Build();
        // The launch's logo fade has lifted and the title is up.
        ASSERT_TRUE(StepUntil([] {
            auto* title = Engine::GameObject::FindObjectOfType<UITemplate::UITitle>(true);
            return title != nullptr && title->GetGameObject().ActiveSelf() &&
                   !HXUL::Manager::LoadingManager::Inst()->IsLoading();
        }));
    }

    void TearDown() override {
        runtime.reset();
        window.reset();
        Engine::KeyValueStore::SetCurrent(nullptr);
        Engine::Screen::SetSize(Engine::Screen::DEFAULT_WIDTH, Engine::Screen::DEFAULT_HEIGHT);
    }

    // Steps without drawing, at most a minute of game time.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3600; ++i) {
            if (done()) return true;
            runtime->Step(STEP, false);
        }
        return done();
    }

    // Steps the given game seconds, drawing the last frame only, and takes its picture.
    Render::RgbaImage Picture(const std::string& name, float seconds) {
        const int frames = std::max(1, static_cast<int>(seconds / STEP + 0.5f));
        for (int i = 1; i <= frames; ++i) runtime->Step(STEP, i == frames);
        const fs::path path = dir.Path() / (name + ".png");
        EXPECT_TRUE(window->WriteScreenshot(path));
        if (const char* keep = std::getenv("TR_KEEP_PICTURES")) {
            fs::create_directories(keep);
            fs::copy_file(path, fs::path(keep) / path.filename(), fs::copy_options::overwrite_existing);
        }
        std::optional<Render::RgbaImage> image = Render::PngFile::Read(path);
        EXPECT_TRUE(image.has_value()) << name;
        return image.value_or(Render::RgbaImage{});
    }

    TempFolder dir;
    std::unique_ptr<Engine::KeyValueStore> store;
    // Outlives the runtime, as the game's window does.
    std::unique_ptr<Render::GameWindow> window;
    std::optional<Engine::Runtime> runtime;
};

// The share of pixels in a centred square of the given side that are of the icon's gold.
double GoldShare(const Render::RgbaImage& image, int side) {
    int gold = 0;
    for (int y = (image.height - side) / 2; y < (image.height + side) / 2; ++y) {
        for (int x = (image.width - side) / 2; x < (image.width + side) / 2; ++x) {
            const std::uint8_t* p = image.At(x, y);
            if (p[0] > 200 && p[1] > 150 && p[2] < 110) ++gold;
        }
    }
    return static_cast<double>(gold) / (side * side);
}

TEST_F(ScreenPicturesTest,
       WelcomeBackBothHeadingsAndTheFadeWithItsLoadingIconAreRealPicturesUnlikeEachOther) {
    auto* welcome = Engine::GameObject::FindObjectOfType<UITemplate::UIWelcomeBack>(true);
    ASSERT_NE(welcome, nullptr);
    welcome->Activate(1250, false);
    const Render::RgbaImage back = Picture("welcome-back", 0.2f);
    welcome->Activate(500, true);
    const Render::RgbaImage first = Picture("first-login", 0.2f);
    welcome->Close();

    auto* loading = HXUL::Manager::LoadingManager::Inst();
    loading->StartRoutine(loading->BeginChangeScene("MainGame", std::nullopt, 0.5f, true));
    // Most of the way into the fade: the scene still shows through the cover, under the spinning icon.
    const Render::RgbaImage fade = Picture("fade-loading", 0.4f);

    const std::array<const Render::RgbaImage*, 3> pictures{&back, &first, &fade};
    for (const Render::RgbaImage* picture : pictures) {
        ASSERT_EQ(picture->width, WIDTH);
        ASSERT_EQ(picture->height, HEIGHT);
        const PictureFigures figures = PictureFigures::Of(*picture);
        EXPECT_GT(figures.colours, 60u);
        EXPECT_GT(figures.brightnessSpread, 8.0);
    }
    // The two headings and their buttons differ; the fade darkens the whole screen.
    EXPECT_GT(PictureFigures::ChangedShare(back, first), 0.03);
    EXPECT_GT(PictureFigures::ChangedShare(first, fade), 0.15);
    EXPECT_GT(PictureFigures::ChangedShare(back, fade), 0.15);
    // The icon's gold ring stands in the middle of the cover.
    EXPECT_GT(GoldShare(fade, 90), 0.1);
}

}  // namespace
