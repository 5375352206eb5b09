// Navigation speed: building the goal area's 20 x 40 m surface, and 100 agents advancing one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationSystem.h"

namespace {

using namespace Engine;

constexpr float FRAME = 1.f / 60.f;

NavMeshSurface& MakeGoalArea() {
    GameObject& root = GameObject::Create("Goal");
    GameObject& floor = GameObject::Create("Floor", root.GetTransform());
    floor.AddComponent<NavMeshSource>(NavMeshSource::Box({20.f, 0.2f, 40.f}, {0.f, -0.1f, 0.f}));
    // The tower standing at one end, as in the goal area.
    GameObject& tower = GameObject::Create("Tower", root.GetTransform());
    tower.GetTransform().SetPosition({0.f, 2.f, 16.f});
    tower.AddComponent<NavMeshSource>(NavMeshSource::Box({3.f, 4.f, 3.f}));
    return root.AddComponent<NavMeshSurface>();
}

void BM_BuildGoalAreaNavMesh(benchmark::State& state) {
    Debug::SetPrintLevel(LogLevel::Error);
    Runtime runtime;
    NavMeshSurface& surface = MakeGoalArea();
    for (auto _ : state) benchmark::DoNotOptimize(surface.BuildNavMesh());
    state.counters["polygons"] = static_cast<double>(surface.PolygonCount());
}
BENCHMARK(BM_BuildGoalAreaNavMesh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A crowd running across the area and back: each agent's goal flips end when it arrives.
void BM_HundredAgentsOneFrame(benchmark::State& state) {
    Debug::SetPrintLevel(LogLevel::Error);
    Runtime runtime;
    NavMeshSurface& surface = MakeGoalArea();
    surface.BuildNavMesh();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        // Five rows of twenty.
        const int column = i % 20;
        const int row = i / 20;
        const float x = -8.f + 16.f * static_cast<float>(column) / 19.f;
        const float z = -18.f + 0.8f * static_cast<float>(row);
        GameObject& object = GameObject::Create("Agent");
        object.GetTransform().SetPosition({x, 0.f, z});
        auto& agent = object.AddComponent<NavMeshAgent>();
        agent.SetRadius(0.3f);
        agents.push_back(&agent);
    }
    auto& navigation = runtime.Service<NavigationSystem>();
    const auto sendAll = [&](float z) {
        for (NavMeshAgent* agent : agents)
            agent->SetDestination({agent->GetTransform().Position().x, 0.f, z});
    };
    sendAll(12.f);
    navigation.Animate(FRAME);
    bool outward = true;
    int frame = 0;
    for (auto _ : state) {
        navigation.Animate(FRAME);
        // Every few seconds the crowd turns round; the re-plan frame is timed with the rest.
        if (++frame % 300 == 0) {
            outward = !outward;
            sendAll(outward ? 12.f : -18.f);
        }
    }
    int moving = 0;
    for (NavMeshAgent* agent : agents) moving += glm::length(agent->Velocity()) > 0.1f ? 1 : 0;
    state.counters["agents"] = static_cast<double>(navigation.AgentCount());
    state.counters["moving_at_end"] = moving;
}
BENCHMARK(BM_HundredAgentsOneFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
