// The game process.
#include "app/GameApp.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include <fmt/format.h>

#include "app/AssetCheck.h"
#include "app/CommandLine.h"
#include "app/DeviceServicesSetup.h"
#include "app/FrameTimeStats.h"
#include "app/PeakMemory.h"
#include "app/QuitSignal.h"
#include "app/RunSummary.h"
#include "app/WindowStart.h"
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
#include "platform/net/HttpsClient.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreLockedError.h"
#include "platform/ui/Button.h"
#include "platform/util/Guid.h"
#include "platform/util/Random.h"
#include "platform/util/Resources.h"
#include "progress/UserData.h"
#include "shell/ApplicationStart.h"
#include "shell/screens/build/CommonOverlays.h"
#include "stage_play/driver/RunTally.h"
#include "stage_play/scene/MainGameScene.h"

namespace App {

// Takes the process from the command line to its exit code. Main parses the options and hands them
// to Run, which prepares the global state, checks the assets and opens the store; RunLoop adds a
// window if there is one, and RunHeadless steps the game until something ends it. The order
// matters, since the asset root, seed and current store are process-wide and must be set before
// the game uses them. Bad input or assets give code 2, failures while running give 1.
int GameApp::Main(int argc, char** argv) {
    // First of all, so that a signal during the asset check or the store's opening still ends normally.
    const QuitSignal quitSignal;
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
    // Parsed before assets, store or window are touched, so a faulty script ends the run at once
    // with code 2.
    std::optional<Engine::InputScript> script;
    try {
        if (_options.script) script = Engine::InputScript::Load(*_options.script);
    } catch (const Engine::InputScriptError& error) {
        std::cerr << "tower-runner: " << error.what() << '\n';
        return 2;
    }
    // Has to precede both asset checks below, which read their files under this root.
    Engine::Resources::SetRoot(_options.assetsDir);
    if (_options.screenSize) Engine::Screen::SetSize(_options.screenSize->first, _options.screenSize->second);
    // Seeded before the game starts, so that its first draws already follow the seed. Seeds above
    // 2147483647 turn negative in the cast to int, but different seeds stay different.
    if (_options.seed) {
        Engine::Random::InitState(static_cast<int>(*_options.seed));
        Engine::Guid::SeedIdentifiers(*_options.seed);
    }
    // Returns before the store is opened, so validation neither needs the data directory nor fails
    // because another process has it locked.
    if (_options.validateStages) return ValidateStages();
    // A normal start runs the same check but prints only the first problem and the number of
    // others: with 4 problems the line ends in "and 3 more".
    if (const std::vector<std::string> problems = AssetCheck().Run(); !problems.empty()) {
        std::cerr << "tower-runner: unreadable assets: " << problems.front();
        if (problems.size() > 1)
            std::cerr << " (and " << problems.size() - 1 << " more; see --validate-stages)";
        std::cerr << '\n';
        return 2;
    }
    std::unique_ptr<Engine::KeyValueStore> store;
    try {
        store = std::make_unique<Engine::KeyValueStore>(_options.dataDir);
    } catch (const Engine::StoreLockedError& error) {
        std::cerr << "tower-runner: " << error.what() << '\n';
        return 1;
    }
    // The game reaches the store through this global pointer, so it is set before the loop. It is
    // cleared again while store still owns the object, so it never points at a destroyed one.
    Engine::KeyValueStore::SetCurrent(store.get());
    const int code = RunLoop(script);
    // A normal exit flushes what the game wrote.
    store->Save();
    Engine::KeyValueStore::SetCurrent(nullptr);
    return code;
}

int GameApp::RunLoop(const std::optional<Engine::InputScript>& script) {
    std::unique_ptr<Render::GameWindow> window;
    // The window may still be null here without --headless; the run then goes on without one,
    // paced to real time. It is declared in this function so that it outlives the runtime it is
    // attached to, which lives inside RunHeadless.
    if (!_options.headless) window = WindowStart::Open(_options);
    if (!window && _options.screenshot)
        std::cerr << "tower-runner: without a window no screenshot is written\n";
    return RunHeadless(script, window.get());
}

int GameApp::ValidateStages() const {
    AssetCheck check;
    const std::vector<std::string> problems = check.Run();
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    if (!problems.empty()) return 2;
    std::cout << "settings and " << check.StagesChecked() << " stages are sound\n";
    return 0;
}

void GameApp::StartGame() {
    if (_options.autoplay) {
        // A mode other than careless, including the good that a bare flag stands for, gives the
        // good bot.
        Engine::Input::Service().AddSource(std::make_unique<AutoplayBot>(
            *_options.autoplay == "careless" ? AutoplayBot::Mode::Careless : AutoplayBot::Mode::Good));
    }
    Assets::MainGame::Scene::MainGameScene::Register(Assets::MainGame::Scene::MainGameAssets::Load());
    ApplicationStart::Run({_options.timeEndpoint, _options.adsAppKey, _options.attributionKey});
    UITemplate::Build::CommonOverlays::Build();
}

int GameApp::RunHeadless(const std::optional<Engine::InputScript>& script, Render::GameWindow* window) {
    // Taken before the runtime and the assets are set up, so wall_seconds in the summary includes
    // loading as well as the frames.
    const auto wallStart = std::chrono::steady_clock::now();
    Engine::Runtime runtime;
    if (window) window->Attach(runtime);
    DeviceServicesSetup::Install(_options);
    std::unique_ptr<Engine::InputRecorder> recorder;
    if (_options.record) {
        // Recorder and script player pick their clock by the same rule, real time with a window
        // and game time without, so a recording replays on the same clock when run in the same
        // way.
        recorder = std::make_unique<Engine::InputRecorder>(
            *_options.record, window ? Engine::ScriptClock::RealTime : Engine::ScriptClock::GameTime);
        Engine::Input::Service().SetRecorder(recorder.get());
    }
    if (script) {
        Engine::Input::Service().AddSource(std::make_unique<Engine::InputScriptPlayer>(
            *script, window ? Engine::ScriptClock::RealTime : Engine::ScriptClock::GameTime,
            Engine::Button::FindPressPoint));
    }
    if (_options.renderTest) {
        WindowStart::LoadRenderTest();
    } else {
        StartGame();
    }
    // Main's instance is still alive, so this one shares its flag: a signal that came during
    // loading ends the loop before its first frame.
    QuitSignal quitSignal;
    // Standing in for the window build, the loop keeps real time instead of running flat out.
    const bool realTime = !_options.headless;
    auto nextFrame = std::chrono::steady_clock::now();
    FrameTimeStats frameTimes;
    // The limits are tested at the top of each pass, so they are also seen after a window frame,
    // which goes back here through continue.
    while (!runtime.QuitRequested() && !quitSignal.Raised()) {
        if (_options.seconds && Engine::Time::GameTime() >= *_options.seconds) break;
        // Headless, a background answer lands in the frame after its request, however slow the network.
        if (auto* http = runtime.FindService<Engine::HttpsClient>(); http != nullptr && !realTime)
            http->WaitForRequests();
        if (_options.runs && Assets::MainGame::RunTally::Runs() >= *_options.runs) break;
        if (window) {
            // The window gets the runtime and does the whole frame, so the step and the pacing
            // below must be skipped. A frame for which it has no work time is left out of the
            // statistics.
            window->Frame(runtime);
            if (const auto work = window->LastFrameWork()) frameTimes.Record(*work);
            continue;
        }
        const auto stepStart = std::chrono::steady_clock::now();
        runtime.Step(_options.frameTime);
        // Measured before the sleep, so the percentiles show the work of a step and not the
        // waiting.
        frameTimes.Record(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count());
        if (realTime) {
            // The deadline moves on from the previous deadline, not from the current time, so
            // small delays do not add up. After a slow step the deadline may already have passed;
            // sleep_until then returns at once and the loop catches up.
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<float>(_options.frameTime));
            std::this_thread::sleep_until(nextFrame);
        }
    }
    // The quit is recorded first, then the input service lets go of the recorder, which is
    // destroyed before the runtime when this function returns.
    if (recorder) {
        recorder->RecordQuit();
        Engine::Input::Service().SetRecorder(nullptr);
    }
    // Sent while the runtime still exists, and before Run saves the store, so what the game writes
    // on quitting is saved too.
    runtime.SendApplicationQuit();
    // The screenshot was asked for: not writing it is a failure, said in the log's one line.
    int code = 0;
    // A failed screenshot only sets the code; the summary is still printed and Run still saves.
    if (window && _options.screenshot && !window->WriteScreenshot(*_options.screenshot)) code = 1;
    if (_options.summary) {
        // StageID and Coin are static fields, so they are loaded before being copied into the
        // summary.
        User::Data::StaticLoad();
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        RunSummary::Fields fields;
        fields.runs = Assets::MainGame::RunTally::Runs();
        fields.wins = Assets::MainGame::RunTally::Wins();
        fields.losses = Assets::MainGame::RunTally::Losses();
        fields.stage = User::Data::StageID;
        fields.coins = User::Data::Coin;
        fields.frames = Engine::Time::FrameCount();
        fields.game_seconds = Engine::Time::GameTimePrecise();
        fields.wall_seconds = wall;
        // Stays empty when the loop ended before a frame was measured.
        fields.frame_ms = frameTimes.Summary();
        fields.peak_rss_mb = PeakMemory::ResidentMegabytes();
        std::cout << RunSummary(fields).ToJson() << '\n';
    }
    return code;
}

}  // namespace App
