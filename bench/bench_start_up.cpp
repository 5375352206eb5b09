// Start-up to the title, headless: in process (fresh runtime, first launch on a file-backed store, a
// stand-in game scene that fades the cover out as the stage driver does), and the whole game process
// from exec to exit at the title's game time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "shell/ApplicationStart.h"
#include "shell/common/HXCommon.h"
#include "shell/loading/LoadingManager.h"
#include "shell/screens/build/CommonOverlays.h"
#include "stage_play/scene/MainGameAssets.h"
#include "stage_play/scene/MainGameScene.h"

extern char** environ;

namespace {

constexpr float FRAME = 1.f / 60.f;
// One frame and the 0.5 s fade-in to the game scene's request, one frame and the 1 s logo fade-out after.
constexpr const char* TITLE_GAME_SECONDS = "1.6";

bool titleShown = false;

class TitleStandIn : public Engine::Component {
  protected:
    void Start() override { StartRoutine(Ready()); }

  private:
    static Engine::Routine Ready() {
        co_await Engine::WaitUntil(
            [] { return HXCommon::Inst() != nullptr && HXCommon::Inst()->LoadingManager; });
        co_await HXCommon::Inst()->LoadingManager->EndChangeScene(0.5f);
        titleShown = true;
    }
};

std::filesystem::path MakeTempDir() {
    std::string dir = (std::filesystem::temp_directory_path() / "tr-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) return {};
    return dir;
}

void BM_StartUpToTitleInProcess(benchmark::State& state) {
    Engine::Debug::SetPrintLevel(Engine::LogLevel::Error);
    Engine::SceneManager::RegisterBuilder("MainGame", [](Engine::Scene&) {
        Engine::GameObject::Create("GameSceneManager").AddComponent<TitleStandIn>();
    });
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path dir = MakeTempDir();
        titleShown = false;
        state.ResumeTiming();
        {
            // Argument 1: an in-memory store, to tell the flush's disk wait from the rest.
            std::unique_ptr<Engine::KeyValueStore> store = state.range(0) == 0
                                                               ? std::make_unique<Engine::KeyValueStore>(dir)
                                                               : std::make_unique<Engine::KeyValueStore>();
            Engine::KeyValueStore::SetCurrent(store.get());
            Engine::Runtime runtime;
            ApplicationStart::Run({});
            int stepped = 0;
            while (!titleShown && stepped < 600) {
                runtime.Step(FRAME);
                ++stepped;
            }
            frames = stepped;
            Engine::KeyValueStore::SetCurrent(nullptr);
        }
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_StartUpToTitleInProcess)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same with the real game scene: the title shows once the launch fade-out has ended in "MainGame".
void BM_StartUpToTitleRealGame(benchmark::State& state) {
    Engine::Debug::SetPrintLevel(Engine::LogLevel::Error);
    const auto assets = Assets::MainGame::Scene::MainGameAssets::Load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path dir = MakeTempDir();
        state.ResumeTiming();
        {
            Engine::KeyValueStore store(dir);
            Engine::KeyValueStore::SetCurrent(&store);
            Engine::Runtime runtime;
            Assets::MainGame::Scene::MainGameScene::Register(assets);
            ApplicationStart::Run({});
            UITemplate::Build::CommonOverlays::Build();
            const auto shown = [] {
                const auto* loading =
                    HXCommon::Inst() != nullptr ? HXCommon::Inst()->LoadingManager : nullptr;
                return loading != nullptr && loading->CurrentName() == "MainGame" && !loading->IsLoading();
            };
            int stepped = 0;
            while (!shown() && stepped < 600) {
                runtime.Step(FRAME);
                ++stepped;
            }
            frames = stepped;
            Engine::KeyValueStore::SetCurrent(nullptr);
        }
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_StartUpToTitleRealGame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The game process itself, run to the title's game time and quit. Argument 0: a first launch (the store
// is created); 1: a later launch on the store a first one left.
void BM_ProcessToTitle(benchmark::State& state) {
    const std::filesystem::path game =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tower-runner";
    const bool firstLaunch = state.range(0) == 0;
    const auto runGame = [&](const std::filesystem::path& dir) {
        const std::string dataDir = dir.string();
        const char* argv[] = {game.c_str(), "--headless",    "--seconds", TITLE_GAME_SECONDS,
                              "--data-dir", dataDir.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const bool started =
            posix_spawn(&child, game.c_str(), &actions, nullptr, const_cast<char**>(argv), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (started) waitpid(child, &status, 0);
        return started;
    };
    std::filesystem::path kept;
    if (!firstLaunch) {
        kept = MakeTempDir();
        runGame(kept);
    }
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path dir = firstLaunch ? MakeTempDir() : kept;
        state.ResumeTiming();
        if (!runGame(dir)) {
            state.SkipWithError("tower-runner could not be started");
            break;
        }
        state.PauseTiming();
        if (firstLaunch) std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    if (!firstLaunch) std::filesystem::remove_all(kept);
}
BENCHMARK(BM_ProcessToTitle)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
