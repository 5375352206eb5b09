// The game process.
#include "app/GameApp.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include <fmt/format.h>

#include "app/AssetCheck.h"
#include "app/CommandLine.h"
#include "app/QuitSignal.h"
#include "app/autoplay/AutoplayBot.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScriptError.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputService.h"
#include "platform/input/Screen.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreLockedError.h"
#include "platform/ui/Button.h"
#include "platform/util/Random.h"
#include "platform/util/Resources.h"
#include "progress/UserData.h"
#include "shell/ApplicationStart.h"
#include "stage_play/driver/RunTally.h"
#include "stage_play/scene/MainGameScene.h"

namespace App {

int GameApp::Main(int argc, char** argv) {
    auto parsed = CommandLine::Parse(argc, argv);
    if (auto* early = std::get_if<EarlyExit>(&parsed)) {
        (early->code == 0 ? std::cout : std::cerr) << early->text << '\n';
        return early->code;
    }
    try {
        return GameApp(std::get<LaunchOptions>(parsed)).Run();
    } catch (const std::exception& error) {
        std::cerr << "tower-runner: " << error.what() << '\n';
        return 1;
    }
}

int GameApp::Run() {
    // Debug lines are for developers; a player's terminal shows warnings and errors only.
    Engine::Debug::SetPrintLevel(_options.verbose ? Engine::LogLevel::Debug : Engine::LogLevel::Warning);
    std::optional<Engine::InputScript> script;
    try {
        if (_options.script) script = Engine::InputScript::Load(*_options.script);
    } catch (const Engine::InputScriptError& error) {
        std::cerr << "tower-runner: " << error.what() << '\n';
        return 2;
    }
    Engine::Resources::SetRoot(_options.assetsDir);
    if (_options.screenSize) Engine::Screen::SetSize(_options.screenSize->first, _options.screenSize->second);
    if (_options.seed) Engine::Random::InitState(static_cast<int>(*_options.seed));
    if (_options.validateStages) return ValidateStages();
    if (const std::vector<std::string> problems = AssetCheck().Run(); !problems.empty()) {
        std::cerr << "tower-runner: unreadable assets: " << problems.front();
        if (problems.size() > 1)
            std::cerr << " (and " << problems.size() - 1 << " more; see --validate-stages)";
        std::cerr << '\n';
        return 2;
    }
    std::filesystem::create_directories(_options.dataDir);
    std::unique_ptr<Engine::KeyValueStore> store;
    try {
        store = std::make_unique<Engine::KeyValueStore>(_options.dataDir);
    } catch (const Engine::StoreLockedError& error) {
        std::cerr << "tower-runner: " << error.what() << '\n';
        return 1;
    }
    Engine::KeyValueStore::SetCurrent(store.get());
    const int code = RunLoop(script);
    // A normal exit flushes what the game wrote.
    store->Save();
    Engine::KeyValueStore::SetCurrent(nullptr);
    return code;
}

int GameApp::RunLoop(const std::optional<Engine::InputScript>& script) {
    if (!_options.headless) {
        std::cerr << "tower-runner: the window build is not available yet; running headless (Ctrl+C quits)\n";
    }
    return RunHeadless(script);
}

int GameApp::ValidateStages() const {
    AssetCheck check;
    const std::vector<std::string> problems = check.Run();
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    if (!problems.empty()) return 2;
    std::cout << "settings and " << check.StagesChecked() << " stages are sound\n";
    return 0;
}

int GameApp::RunHeadless(const std::optional<Engine::InputScript>& script) {
    const auto wallStart = std::chrono::steady_clock::now();
    Engine::Runtime runtime;
    std::unique_ptr<Engine::InputRecorder> recorder;
    if (_options.record) {
        recorder = std::make_unique<Engine::InputRecorder>(*_options.record, Engine::ScriptClock::GameTime);
        Engine::Input::Service().SetRecorder(recorder.get());
    }
    if (script) {
        Engine::Input::Service().AddSource(std::make_unique<Engine::InputScriptPlayer>(
            *script, Engine::ScriptClock::GameTime, Engine::Button::FindPressPoint));
    }
    if (_options.autoplay) {
        Engine::Input::Service().AddSource(std::make_unique<AutoplayBot>(
            *_options.autoplay == "careless" ? AutoplayBot::Mode::Careless : AutoplayBot::Mode::Good));
    }
    Assets::MainGame::Scene::MainGameScene::Register(Assets::MainGame::Scene::MainGameAssets::Load());
    ApplicationStart::Run({_options.timeEndpoint, _options.adsAppKey, _options.attributionKey});
    QuitSignal quitSignal;
    // Standing in for the window build, the loop keeps real time instead of running flat out.
    const bool realTime = !_options.headless;
    auto nextFrame = std::chrono::steady_clock::now();
    while (!runtime.QuitRequested() && !quitSignal.Raised()) {
        if (_options.seconds && Engine::Time::GameTime() >= *_options.seconds) break;
        if (_options.runs && Assets::MainGame::RunTally::Runs() >= *_options.runs) break;
        runtime.Step(_options.frameTime);
        if (realTime) {
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<float>(_options.frameTime));
            std::this_thread::sleep_until(nextFrame);
        }
    }
    if (recorder) {
        recorder->RecordQuit();
        Engine::Input::Service().SetRecorder(nullptr);
    }
    runtime.SendApplicationQuit();
    if (_options.summary) {
        User::Data::StaticLoad();
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::cout
            << fmt::format(
                   R"({{"runs":{},"wins":{},"losses":{},"stage":{},"coins":{},"frames":{},"game_seconds":{:.3f},"wall_seconds":{:.3f}}})",
                   Assets::MainGame::RunTally::Runs(), Assets::MainGame::RunTally::Wins(),
                   Assets::MainGame::RunTally::Losses(), User::Data::StageID, User::Data::Coin,
                   Engine::Time::FrameCount(), Engine::Time::GameTime(), wall)
            << '\n';
    }
    return 0;
}

}  // namespace App
