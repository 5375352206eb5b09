// Cost of the run: one frame while the runner runs an authored stage (with the starting tower, and with a
// tall one whose floors and soldiers all ride in contact), and rebuilding the main game scene.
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
#include "stage_play/runner/Player.h"
#include "stage_play/scene/MainGameAssets.h"
#include "stage_play/scene/MainGameScene.h"

namespace {

using Assets::MainGame::Scene::MainGameScene;

// Times single frames of a stage in play and full reloads of the main game scene, all through one
// fixture that owns a store and a runtime. Building the fixture installs the store and registers
// the scene; starting a run loads that scene and forces the global phase to PLAY. The two frame
// loops check that phase before every step and start a new run outside the timed span once it has
// left PLAY. The rebuild loop ignores the phase.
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
        // The phase is set directly, so no input is needed to begin. Two frames run before the
        // change and two after it, which keeps the first frames after a load out of the
        // measurement.
        GameParams::State::Inst.Phase = GameParams::Phase::PLAY;
        runtime.StepFrames(2, FRAME);
    }

    // Members are destroyed in reverse order, so the runtime goes before the store; the destructor
    // body has cleared the current store pointer before either.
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
    // Only the middle value has to land in its place, so a full sort is not needed. With an even
    // count this is the upper middle: index 2 of 4.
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

// A run that has gathered floors: every floor's soldiers ride inside its trigger, all moving as one.
void BM_RunFrameTallTower(benchmark::State& state) {
    using Assets::MainGame::InGame::Players::Player;
    constexpr int SECONDS_TO_STACK = 2;
    Game game;
    User::Data::StageID = 1;
    const auto startTall = [&] {
        game.StartRun();
        Player::Inst->Buff(GameParams::BuffType::FLOOR, static_cast<float>(state.range(0)));
        // Steps 2 * 60 = 120 frames, two seconds of game time, so the added floors have stacked
        // before timing starts.
        game.runtime.StepFrames(SECONDS_TO_STACK * 60, FRAME);
    };
    startTall();
    std::size_t floors = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (GameParams::State::Inst.Phase != GameParams::Phase::PLAY) {
            state.PauseTiming();
            startTall();
            state.ResumeTiming();
        }
        game.runtime.Step(FRAME);
        floors += Player::Inst->FloorList().size();
        ++frames;
    }
    // The floor count may change during a run, so the counter is the mean over the timed frames.
    state.counters["floors"] =
        static_cast<double>(floors) / static_cast<double>(std::max<std::int64_t>(frames, 1));
}
BENCHMARK(BM_RunFrameTallTower)
    ->Arg(20)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1500)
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
