// Window start-up.
#include "app/WindowStart.h"

#include <iostream>

#include "platform/core/Runtime.h"
#include "platform/input/Screen.h"
#include "render/test_scene/RenderTestScene.h"

namespace App {

std::unique_ptr<Render::GameWindow> WindowStart::Open(const LaunchOptions& options) {
    Render::WindowSettings settings;
    // --size wins over the settings file, which wins over the portrait default.
    if (options.screenSize) {
        // The tie writes the pair into both fields at once. When neither option is given, width
        // and height keep the defaults of WindowSettings.
        std::tie(settings.width, settings.height) = *options.screenSize;
    } else if (options.windowSize) {
        std::tie(settings.width, settings.height) = *options.windowSize;
    }
    settings.vsync = options.vsync;
    settings.stepTime = options.frameTime;
    settings.dataDir = options.dataDir;
    std::string whyNot;
    auto window = Render::GameWindow::Open(settings, whyNot);
    // A window that cannot open is not fatal: the reason is printed and null tells the caller to
    // carry on headless. The screen size is then left as it was.
    if (window == nullptr) {
        std::cerr << "tower-runner: " << whyNot << "; running headless (Ctrl+C quits)\n";
        return nullptr;
    }
    Engine::Screen::SetSize(settings.width, settings.height);
    return window;
}

void WindowStart::LoadRenderTest() {
    // Registration comes first because the next call finds the scene by its name.
    Render::RenderTestScene::Register();
    Engine::Runtime::Current().Scenes().LoadSceneNow(Render::RenderTestScene::NAME);
}

}  // namespace App
