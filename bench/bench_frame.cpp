// Cost of one frame of the engine core: per-frame hooks and suspended routines.
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace {

// One per-frame hook.
class Spinner : public Engine::Component {
  public:
    float angle = 0.f;

  protected:
    void Update() override { angle += 1.f; }
};

// Per-frame and late per-frame hooks.
class SettlingSpinner : public Spinner {
  protected:
    // Update is inherited, so both hooks run on this type. With Update first, the angle goes 0.5,
    // 0.75, 0.875 and settles towards 1 instead of growing.
    void LateUpdate() override { angle *= 0.5f; }
};

// Never finishes by itself: each resumption adds one and suspends again. The counter is held by
// pointer and must outlive the routine, which is why the benchmark declares it before the runtime.
Engine::Routine Tick(int* counter) {
    for (;;) {
        ++*counter;
        co_await Engine::NextFrame();
    }
}

template <class SpinnerType>
void BM_FrameWithComponentsAndRoutines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    int ticks = 0;
    Engine::Runtime runtime;
    for (int i = 0; i < count; ++i) {
        auto& spinner = Engine::GameObject::Create("spinner").AddComponent<SpinnerType>();
        spinner.StartRoutine(Tick(&ticks));
    }
    // One untimed frame first, so that work done only on the first frame stays out of the
    // measurement.
    runtime.Step(1.f / 60.f);
    for (auto _ : state) {
        runtime.Step(1.f / 60.f);
    }
    // Makes the count observable, so the compiler cannot discard it as unused.
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_FrameWithComponentsAndRoutines<Spinner>)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameWithComponentsAndRoutines<SettlingSpinner>)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_InstantiateTemplate(benchmark::State& state) {
    Engine::Runtime runtime;
    auto prefab = Engine::GameObject::CreateTemplate("floor");
    for (int i = 0; i < 4; ++i) Engine::GameObject::Create("part", prefab->GetTransform());
    for (auto _ : state) {
        Engine::GameObject& clone = Engine::GameObject::Instantiate(*prefab);
        // Destroyed within the timed loop, so the figure covers a clone together with its removal,
        // and clones do not pile up from pass to pass.
        Engine::DestroyImmediate(&clone);
    }
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
