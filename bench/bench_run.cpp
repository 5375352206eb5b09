// Cost of the run: one frame while the runner runs an authored stage, and rebuilding the main game scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "progress/UserData.h"
#include "stage_play/driver/GameSceneManager.h"
#include "stage_play/scene/MainGameAssets.h"
#include "stage_play/scene/MainGameScene.h"

namespace {

using Assets::MainGame::Scene::MainGameScene;

constexpr float FRAME = 1.f / 60.f;

struct Game {
    Game() {
        Engine::Debug::SetPrintLevel(Engine::LogLevel::Warning);
        Engine::KeyValueStore::SetCurrent(&store);
        MainGameScene::Register(Assets::MainGame::Scene::MainGameAssets::Load());
    }
    ~Game() { Engine::KeyValueStore::SetCurrent(nullptr); }

    // A fresh scene with the runner already running.
    void StartRun() {
        Engine::SceneManager::Get().LoadSceneNow(MainGameScene::NAME);
        runtime.StepFrames(2, FRAME);
        GameParams::State::Inst.Phase = GameParams::Phase::PLAY;
        runtime.StepFrames(2, FRAME);
    }

    Engine::KeyValueStore store;
    Engine::Runtime runtime;
};

void BM_RunFrame(benchmark::State& state) {
    Game game;
    User::Data::StageID = static_cast<int>(state.range(0));
    game.StartRun();
    std::vector<double> frames;
    for (auto _ : state) {
        if (GameParams::State::Inst.Phase != GameParams::Phase::PLAY) {
            state.PauseTiming();
            game.StartRun();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        game.runtime.Step(FRAME);
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2),
                     frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
}
BENCHMARK(BM_RunFrame)
    ->Arg(1)
    ->Arg(7)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_RebuildMainGameScene(benchmark::State& state) {
    Game game;
    game.StartRun();
    for (auto _ : state) {
        Engine::SceneManager::Get().LoadSceneNow(MainGameScene::NAME);
        game.runtime.Step(FRAME);
    }
}
BENCHMARK(BM_RebuildMainGameScene)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
