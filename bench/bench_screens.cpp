// Cost of the screens on every scene load: building them all, and a frame with the reward screen running.
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "shell/screens/build/MainGameScreens.h"

namespace {

using UITemplate::Build::MainGameScreens;
using UITemplate::Scripts::Reward::UIRewardParameters;

// Times building and initializing the whole set of screens, and a frame with the reward screen
// active. Both benchmarks create a runtime first, build the set with default reward parameters and
// pass it through the same initialization, which must come before a screen is activated.
void InitializeAll(const MainGameScreens& screens) {
    screens.main->Initialize();
    screens.title->Initialize();
    screens.retry->Initialize();
    screens.reward->Initialize();
    screens.welcomeBack->Initialize();
    screens.settings->Initialize();
}

void BM_BuildAndInitializeScreens(benchmark::State& state) {
    Engine::Runtime runtime;
    for (auto _ : state) {
        MainGameScreens screens = MainGameScreens::Build(UIRewardParameters());
        InitializeAll(screens);
        benchmark::DoNotOptimize(screens.title);
        // Teardown is left out of the timing, yet it has to happen in each iteration, or canvases
        // would pile up in the runtime.
        state.PauseTiming();
        Engine::DestroyImmediate(screens.canvas);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndInitializeScreens)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_FrameWithRewardScreen(benchmark::State& state) {
    Engine::Runtime runtime;
    MainGameScreens screens = MainGameScreens::Build(UIRewardParameters());
    InitializeAll(screens);
    screens.reward->Activate(200);
    // One untimed step takes the first frame after activation out of the result.
    runtime.Step(1.f / 60.f);
    for (auto _ : state) runtime.Step(1.f / 60.f);
}
BENCHMARK(BM_FrameWithRewardScreen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
