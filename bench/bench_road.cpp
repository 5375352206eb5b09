// Road benchmarks: the runner's two per-step queries, and loading plus instantiating the largest stage.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/util/Resources.h"
#include "stage_construction/files/StageCatalogueReader.h"
#include "stage_construction/files/StageFileReader.h"
#include "stage_construction/road/RoadPartBuilder.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_construction/road/RoadPartsFork.h"

using namespace Assets::MainGame::InGame::Stages;

namespace {

// Initialised with the other globals, ahead of main's body, so finding the resource root must not
// depend on anything set up there.
const std::filesystem::path STAGES = Engine::Resources::Root() / "stages";

// Foot points spread along and across a part, as a runner steering about would produce.
std::vector<Engine::Vector3> FootPoints(const RoadParts& part) {
    std::vector<Engine::Vector3> points;
    const RoadPath path = part.Path(0);
    for (int i = 0; i < 64; ++i) {
        // Dividing by 63 rather than 64 makes the last point land exactly on the end of the path.
        const float fraction = static_cast<float>(i) / 63.f;
        const Engine::Vector3 across = path.RotationAt(path.PointAt(fraction)) * Engine::VECTOR3_RIGHT;
        // The remainder runs from 0 to 6, which gives sideways shifts from -1.2 to 1.2 in steps of
        // 0.4. Point 5, for example, is shifted by (5 - 3) * 0.4 = 0.8.
        points.push_back(path.PointAt(fraction) + across * (static_cast<float>(i % 7) - 3.f) * 0.4f);
    }
    return points;
}

// Taking the part by its own type lets the curve and the fork share one loop, with the calls made
// on the type passed in.
template <class Part>
void Queries(benchmark::State& state, Part& part) {
    const std::vector<Engine::Vector3> points = FootPoints(part);
    std::size_t next = 0;
    for (auto _ : state) {
        // The mask wraps the index only because FootPoints returns 64 points, a power of two.
        // Another count would need a different wrap here.
        const Engine::Vector3& foot = points[next++ & 63];
        // Both queries run in each pass, so the reported time is for the pair. They use path 0,
        // the one the points were laid along.
        benchmark::DoNotOptimize(part.GetPointRotation(foot, 0));
        benchmark::DoNotOptimize(part.GetPointCenterPos(foot, 0));
    }
}

void BM_CurveRotationAndCentre(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::GameObject& piece = Engine::GameObject::Create("piece");
    // Placed away from the origin before the curve is built under it, so the queries work on a
    // part with a real world offset.
    piece.GetTransform().SetPosition({120.f, -0.5f, 300.f});
    RoadParts& curve = RoadPartBuilder::Curve(piece.GetTransform(), "curve", 60.f, 40.f);
    runtime.Step(1.f / 60.f);
    Queries(state, curve);
}

void BM_ForkRotationAndCentre(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::GameObject& piece = Engine::GameObject::Create("piece");
    // Only the fork's path 0 is exercised, since both the points and the queries use that index.
    RoadPartsFork& fork = RoadPartBuilder::Fork(piece.GetTransform(), "fork", 3.5f, 14.f);
    runtime.Step(1.f / 60.f);
    Queries(state, fork);
}

// The stage with the most objects and parts, read, laid out and copied into the scene.
void BM_LoadAndInstantiateLargestStage(benchmark::State& state) {
    Engine::Runtime runtime;
    std::filesystem::path largest;
    std::uintmax_t largestSize = 0;
    // File size stands in for the amount of content. The comparison is strict, so of two equally
    // large files the first listed wins.
    for (const auto& entry : StageCatalogueReader::ReadEntries(STAGES)) {
        if (std::filesystem::file_size(entry.file) > largestSize) {
            largestSize = std::filesystem::file_size(entry.file);
            largest = entry.file;
        }
    }
    // Shows which stage was measured, since the choice follows the files present and can change
    // with them.
    state.SetLabel(largest.filename().string());
    for (auto _ : state) {
        // Loaded afresh on each pass, so reading and layout are timed along with the copy. The
        // template goes out of scope after timing has resumed, so its release is timed too.
        const auto stageTemplate = StageFileReader::Load(largest.string());
        Engine::GameObject& stage = Engine::GameObject::Instantiate(*stageTemplate);
        benchmark::DoNotOptimize(&stage);
        // Removing the copy is kept out of the figure, yet has to happen on each pass so that
        // stages do not accumulate in the scene.
        state.PauseTiming();
        Engine::DestroyImmediate(&stage);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_CurveRotationAndCentre)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ForkRotationAndCentre)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadAndInstantiateLargestStage)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
