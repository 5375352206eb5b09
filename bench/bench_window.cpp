// The window build under a display (run under xvfb-run): frame time of a run-sized scene at 540 x 960,
// time from process start to the first drawn frame, and the game's peak memory in a window.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Screen.h"
#include "platform/math/Rotation.h"
#include "platform/render_state/MeshShapes.h"
#include "platform/render_state/ParticleSystem.h"
#include "platform/ui/WorldLabel.h"
#include "render/FrameRenderer.h"
#include "render/test_scene/SceneKit.h"
#include "render/window/GameWindow.h"

// Measures the window build in two ways. In process, it opens a window, attaches it to a runtime,
// fills a synthetic scene and times each step while the camera moves, then reads the renderer's
// counters from the last frame. Out of process, it spawns the game binary, waits for it to exit
// and takes the wall time or the peak memory of that child. A window that does not open, or a
// child that fails, marks the benchmark as skipped with an error.
extern char** environ;

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Render::SceneKit;

// What a run holds at its busiest: 40 road parts, 60 field objects, a 12-floor tower with 3 soldiers
// each, 200 live particles and the in-run UI.
Engine::GameObject& BuildRunSizedScene() {
    Engine::GameObject& camera = SceneKit::MainCamera({0.f, 9.f, -10.f}, {0.f, 2.f, 10.f});
    SceneKit::Solid("Ground", Engine::MeshShapes::Plane(200.f, 600.f, 1),
                    SceneKit::Paint("Grass", {0.42f, 0.66f, 0.36f, 1.f}), {0.f, -0.05f, 250.f});
    auto asphalt = SceneKit::Paint("Asphalt", {0.36f, 0.37f, 0.42f, 1.f});
    auto curb = SceneKit::Paint("Curb", {0.95f, 0.95f, 0.95f, 1.f});
    const auto box = Engine::MeshShapes::Box();
    for (int part = 0; part < 40; ++part) {
        // Parts are 12 long and laid end to end, from z = -10 for part 0 to z = 458 for part 39.
        const float z = static_cast<float>(part) * 12.f - 10.f;
        // The bend repeats every four parts: 0, 8, 0, -8, so straight parts alternate with
        // opposite curves.
        const float bend = part % 4 == 1 ? 8.f : part % 4 == 3 ? -8.f : 0.f;
        SceneKit::Solid("RoadPart", SceneKit::CurvedStrip({0.f, 0.f, z}, 12.f, bend, 7.f, 12), asphalt,
                        Engine::VECTOR3_ZERO);
        // The curb is a box placed by its centre, hence z + 6, the middle of a 12-long part.
        SceneKit::Solid("Curb", box, curb, {-3.7f, 0.15f, z + 6.f}, {0.3f, 0.3f, 12.f});
    }
    auto gateBlue = SceneKit::Paint("GatePlus", {0.25f, 0.6f, 1.f, 0.55f});
    auto obstacle = SceneKit::Paint("Obstacle", {0.85f, 0.3f, 0.3f, 1.f});
    auto bomb = SceneKit::Paint("Bomb", {0.15f, 0.15f, 0.18f, 1.f});
    auto coin = SceneKit::Paint("Coin", {1.f, 0.82f, 0.2f, 1.f});
    const auto sphere = Engine::MeshShapes::Sphere(0.6f);
    const auto cylinder = Engine::MeshShapes::Cylinder(0.5f, 0.15f);
    for (int i = 0; i < 60; ++i) {
        const float z = 12.f + static_cast<float>(i) * 7.f;
        // Cycles through three lanes: x is -2, 0, 2 for i = 0, 1, 2.
        const float x = static_cast<float>(i % 3 - 1) * 2.f;
        // Sixty objects over four kinds give 15 of each, and the 15 gates add 15 world labels.
        switch (i % 4) {
            case 0: {
                SceneKit::Solid("Gate", box, gateBlue, {x, 1.3f, z}, {2.6f, 2.6f, 0.2f});
                auto& label = Engine::GameObject::Create("GateLabel");
                label.GetTransform().SetPosition({x, 1.4f, z - 0.2f});
                label.AddComponent<Engine::WorldLabel>().SetText("+" + std::to_string(i % 5 + 1));
                break;
            }
            case 1:
                SceneKit::Solid("Obstacle", box, obstacle, {x, 0.6f, z}, {2.f, 1.2f, 0.8f});
                break;
            case 2:
                SceneKit::Solid("Bomb", sphere, bomb, {x, 0.6f, z});
                break;
            default:
                SceneKit::Solid("Coin", cylinder, coin, {x, 0.8f, z})
                    .GetTransform()
                    .SetRotation(Engine::Rotation::Euler(90.f, 0.f, 0.f));
                break;
        }
    }
    const auto capsule = Engine::MeshShapes::Capsule(0.25f, 0.9f);
    auto soldier = SceneKit::Paint("Soldier", {0.3f, 0.5f, 0.95f, 1.f});
    for (int floor = 0; floor < 12; ++floor) {
        // Floor centres run from y = 0.45 to 10.35. The 0.9 spacing against a height of 0.85
        // leaves a thin gap between floors.
        const float y = 0.45f + 0.9f * static_cast<float>(floor);
        // Each floor gets a paint of its own, with green rising from 0.4 to 0.84, while all the
        // soldiers share one.
        SceneKit::Solid("Floor", box, SceneKit::Paint("Floor", {0.9f, 0.4f + 0.04f * floor, 0.3f, 1.f}),
                        {0.f, y, 4.f}, {2.f, 0.85f, 2.f});
        for (int s = 0; s < 3; ++s) {
            SceneKit::Solid("Soldier", capsule, soldier,
                            {-0.6f + 0.6f * static_cast<float>(s), y + 0.4f, 3.1f}, {0.6f, 0.5f, 0.6f});
        }
        auto& label = Engine::GameObject::Create("FloorLabel");
        label.GetTransform().SetPosition({1.4f, y, 3.f});
        label.AddComponent<Engine::WorldLabel>().SetText("Lv " + std::to_string(floor + 1));
    }
    Engine::ParticleSettings sparks;
    sparks.startLifetime = 2.f;
    sparks.startSpeed = 3.f;
    sparks.startSize = 0.25f;
    sparks.startColor = {1.f, 0.8f, 0.3f, 0.9f};
    // 100 particles a second living 2 seconds settle at 200, which is also the cap below, so the
    // load stays steady once filled.
    sparks.emissionRate = 100.f;
    sparks.maxParticles = 200;
    sparks.shapeAngle = 40.f;
    // A fixed seed keeps the particle pattern the same from run to run.
    sparks.randomSeed = 3;
    auto& fountain = Engine::GameObject::Create("Sparks");
    fountain.GetTransform().SetPosition({2.5f, 0.2f, 6.f});
    fountain.AddComponent<Engine::ParticleSystem>(sparks);

    Engine::GameObject& canvas = SceneKit::ScreenCanvas("Canvas");
    SceneKit::Panel("TopBar", canvas, {0.5f, 1.f}, {0.f, -90.f}, {1080.f, 180.f},
                    {0.06f, 0.08f, 0.16f, 0.72f});
    SceneKit::Label("StageText", canvas, {0.5f, 0.95f}, {0.f, 0.f}, {600.f, 100.f}, "<b>STAGE</b> 12", 64.f);
    SceneKit::Panel("CoinBack", canvas, {1.f, 1.f}, {-190.f, -90.f}, {300.f, 96.f}, {0.f, 0.f, 0.f, 0.45f});
    SceneKit::Label("CoinText", canvas, {1.f, 1.f}, {-190.f, -90.f}, {280.f, 90.f},
                    "<color=#FFD23F>●</color> 12.5K", 52.f);
    SceneKit::Panel("SettingButton", canvas, {0.f, 1.f}, {90.f, -90.f}, {110.f, 110.f},
                    {1.f, 1.f, 1.f, 0.8f});
    SceneKit::Panel("ProgressBack", canvas, {0.5f, 0.88f}, {0.f, 0.f}, {800.f, 40.f}, {0.f, 0.f, 0.f, 0.5f});
    auto& progress = SceneKit::Panel("Progress", canvas, {0.5f, 0.88f}, {0.f, 0.f}, {780.f, 26.f},
                                     {0.3f, 0.9f, 0.45f, 1.f});
    progress.SetType(Engine::Image::Type::Filled);
    progress.SetFillAmount(0.4f);
    for (int button = 0; button < 4; ++button) {
        // Centres the row of four on its anchor: x is -390, -130, 130, 390.
        const Vector2 at(-390.f + 260.f * static_cast<float>(button), 0.f);
        SceneKit::Panel("LaunchButton" + std::to_string(button + 1), canvas, {0.5f, 0.1f}, at, {230.f, 230.f},
                        {0.2f, 0.45f, 0.9f, 0.9f});
        auto& cooldown =
            SceneKit::Panel("Cooldown", canvas, {0.5f, 0.1f}, at, {230.f, 230.f}, {0.f, 0.f, 0.f, 0.4f});
        cooldown.SetType(Engine::Image::Type::Filled);
        cooldown.SetFillMethod(Engine::Image::FillMethod::Radial360);
        // Gives each button a different radial fill: 0.3, 0.45, 0.6 and 0.75.
        cooldown.SetFillAmount(0.3f + 0.15f * static_cast<float>(button));
        SceneKit::Label(
            "LaunchText", canvas, {0.5f, 0.1f}, at, {220.f, 200.f},
            "Lv " + std::to_string(button + 1) + "\n<size=40>x" + std::to_string(3 * button + 2) + "</size>",
            56.f);
    }
    SceneKit::Label("Message", canvas, {0.5f, 0.3f}, {0.f, 0.f}, {900.f, 120.f}, "タップして発射！", 64.f);
    // The camera is handed back so that the caller can move it between frames.
    return camera;
}

std::unique_ptr<Render::GameWindow> OpenWindow(benchmark::State& state) {
    Render::WindowSettings settings;
    // The engine's screen size is set from the same settings the window opens with, so the two
    // agree before the scene is laid out.
    Engine::Screen::SetSize(settings.width, settings.height);
    // With vsync on, a step could include waiting for the display, and the times would show the
    // refresh rate instead of the work.
    settings.vsync = false;
    std::string whyNot;
    auto window = Render::GameWindow::Open(settings, whyNot);
    // The benchmark is already marked as skipped when this returns null; the caller only has to
    // return before its timing loop.
    if (window == nullptr) state.SkipWithError(("no window (run under xvfb-run): " + whyNot).c_str());
    return window;
}

void BM_WindowFrameRunSizedScene(benchmark::State& state) {
    // The window is declared outside the inner block, so it outlives the runtime it is attached
    // to.
    auto window = OpenWindow(state);
    if (window == nullptr) return;
    std::vector<double> frames;
    {
        Engine::Runtime runtime;
        window->Attach(runtime);
        Engine::Transform& camera = BuildRunSizedScene().GetTransform();
        // Fills the particle system to its 200 and uploads every mesh.
        for (int i = 0; i < 150; ++i) runtime.Step(1.f / 60.f);
        int frame = 0;
        for (auto _ : state) {
            // Moves the camera 0.1 forward per frame and wraps after 300 frames, from z = -10 to
            // 19.9, so the 600 iterations cover the path twice.
            camera.SetPosition({0.f, 9.f, -10.f + static_cast<float>(frame++ % 300) * 0.1f});
            const auto start = std::chrono::steady_clock::now();
            runtime.Step(1.f / 60.f);
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // The counters belong to a service of the runtime, so they are copied out before the block
        // ends. They describe the last frame, not an average.
        const auto& counters = runtime.Service<Render::FrameRenderer>().LastCounters();
        state.counters["draw_calls"] = counters.drawCalls;
        state.counters["meshes"] = counters.meshRenderers;
        state.counters["triangles"] = counters.triangles;
        state.counters["particles"] = counters.particles;
        state.counters["labels"] = counters.labels;
        state.counters["ui_elements"] = counters.uiElements;
    }
    // Sorting makes the percentiles plain index lookups: with 600 frames, the median is index 300,
    // the 95th percentile index 570 and the worst index 599.
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
    state.counters["worst_ms"] = frames.back();
}
BENCHMARK(BM_WindowFrameRunSizedScene)->Unit(benchmark::kMillisecond)->Iterations(600);

// Runs the game and waits for it; the wall time it took, and its peak resident memory.
double RunGame(const std::vector<std::string>& arguments, long& peakKilobytes) {
    std::vector<char*> argv;
    std::string game = TR_GAME;
    argv.push_back(game.data());
    // posix_spawn takes pointers to mutable characters, so the arguments are copied. The copies
    // must not be resized or changed once argv points into them.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // The path is used as given, without a PATH search. On failure the peak is left untouched and
    // -1 stands for "no time".
    if (posix_spawn(&child, game.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1.0;
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and reports the usage of that child alone, so earlier runs do not
    // affect the peak.
    wait4(child, &status, 0, &usage);
    peakKilobytes = usage.ru_maxrss;
    // Death by a signal counts as failure just like a nonzero exit code. The peak has already been
    // written by then.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// From exec to exit of a window run that draws one frame: an upper bound of the time to the first frame.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    // Needed only because RunGame writes to it; this benchmark reports wall times alone.
    long peak = 0;
    std::vector<double> runs;
    for (auto _ : state) {
        const double wall =
            RunGame({"--render-test", "--seconds", "0.001", "--data-dir", "/tmp/tr-bench-window"}, peak);
        if (wall < 0.0) {
            state.SkipWithError("tower-runner --render-test failed (is there a display?)");
            return;
        }
        runs.push_back(wall);
    }
    std::sort(runs.begin(), runs.end());
    // With ten runs this is index 5, the upper of the two middle values.
    state.counters["median_ms"] = runs[runs.size() / 2];
    state.counters["worst_ms"] = runs.back();
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Peak memory of the window build running its test scene for three seconds.
void BM_WindowBuildPeakMemory(benchmark::State& state) {
    long peak = 0;
    for (auto _ : state) {
        if (RunGame({"--render-test", "--seconds", "3", "--data-dir", "/tmp/tr-bench-window"}, peak) < 0.0) {
            state.SkipWithError("tower-runner --render-test failed (is there a display?)");
            return;
        }
    }
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.
    state.counters["peak_rss_mb"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_WindowBuildPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
