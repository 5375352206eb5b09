// Physics costs: ray casts among 500 static boxes, and one physics step of a busy stage.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace Engine;

namespace {

// What a game handler costs at least: a call per contact.
class ContactCounter : public Cloneable<ContactCounter, Component> {
  public:
    int count = 0;

  protected:
    void OnTriggerEnter(Collider&) override { ++count; }
    void OnTriggerStay(Collider&) override { ++count; }
    void OnTriggerExit(Collider&) override { ++count; }
    void OnCollisionEnter(const Collision&) override { ++count; }
};

GameObject& MakeBox(const std::string& name, const Vector3& position, const Vector3& size, bool trigger,
                    Transform* parent = nullptr) {
    GameObject& object = parent != nullptr ? GameObject::Create(name, *parent) : GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<BoxCollider>(size).SetTrigger(trigger);
    return object;
}

// A 25 x 20 field of boxes of different heights, 3 m apart.
void BuildBoxField() {
    for (int i = 0; i < 25; ++i) {
        for (int j = 0; j < 20; ++j) {
            const float height = 1.f + 0.5f * static_cast<float>((i * 7 + j * 3) % 4);
            MakeBox("box", {3.f * i, height * 0.5f, 3.f * j}, {2.f, height, 2.f}, false);
        }
    }
}

void RunRays(benchmark::State& state, const std::vector<Ray>& rays, float maxDistance) {
    RaycastHit hit;
    std::size_t next = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        const Ray& ray = rays[next++ % rays.size()];
        hits += Physics::Raycast(ray, maxDistance, hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

}  // namespace

// The runner's foot ray: straight down from above the field, no length limit.
static void BM_FootRayAmong500StaticBoxes(benchmark::State& state) {
    Runtime runtime;
    BuildBoxField();
    // A second of play, so Bullet has settled the still boxes into its fixed tree.
    runtime.StepFrames(50, 0.02f);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-1.f, 73.f);
    std::uniform_real_distribution<float> z(-1.f, 58.f);
    std::vector<Ray> rays;
    for (int i = 0; i < 256; ++i) rays.push_back({{x(random), 4.f, z(random)}, -VECTOR3_UP});
    RunRays(state, rays, Physics::INFINITE_DISTANCE);
}
BENCHMARK(BM_FootRayAmong500StaticBoxes);

// Level rays across the field in random directions, 30 m long: many boxes' bounds on the way.
static void BM_LevelRayAcross500StaticBoxes(benchmark::State& state) {
    Runtime runtime;
    BuildBoxField();
    // A second of play, so Bullet has settled the still boxes into its fixed tree.
    runtime.StepFrames(50, 0.02f);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(0.f, 72.f);
    std::uniform_real_distribution<float> z(0.f, 57.f);
    std::uniform_real_distribution<float> angle(0.f, 6.2831853f);
    std::vector<Ray> rays;
    for (int i = 0; i < 256; ++i) {
        const float a = angle(random);
        rays.push_back({{x(random), 0.4f, z(random)}, {std::cos(a), 0.f, std::sin(a)}});
    }
    RunRays(state, rays, 30.f);
}
BENCHMARK(BM_LevelRayAcross500StaticBoxes);

// 300 static trigger gates, 50 kinematic trigger floors running through them, 20 dynamic crates tumbling.
static void BM_PhysicsStepBusyStage(benchmark::State& state) {
    Runtime runtime;
    // 300 static trigger gates: 3 lanes, a row every 2 m, tall enough for a whole tower.
    for (int row = 0; row < 100; ++row) {
        for (int lane = -1; lane <= 1; ++lane) {
            GameObject& gate = MakeBox("gate", {2.f * lane, 6.f, 2.f * row}, {1.5f, 12.f, 0.2f}, true);
            gate.AddComponent<ContactCounter>();
        }
    }
    // 5 towers of 10 floors, each floor a kinematic trigger body, running along the lanes.
    std::vector<Transform*> towers;
    std::vector<ContactCounter*> counters;
    const Vector3 starts[] = {
        {-2.f, 0.f, 0.f}, {0.f, 0.f, 0.7f}, {2.f, 0.f, 1.3f}, {-2.f, 0.f, 80.f}, {0.f, 0.f, 140.f}};
    for (const Vector3& start : starts) {
        GameObject& tower = GameObject::Create("tower");
        tower.GetTransform().SetPosition(start);
        towers.push_back(&tower.GetTransform());
        for (int level = 0; level < 10; ++level) {
            GameObject& floor = MakeBox("floor", start + Vector3(0.f, 0.5f + level, 0.f), Vector3(0.8f), true,
                                        &tower.GetTransform());
            floor.AddComponent<Rigidbody>().SetKinematic(true);
            counters.push_back(&floor.AddComponent<ContactCounter>());
        }
    }
    // 20 dynamic crates on a ground beside the road, tossed now and then so they keep moving.
    MakeBox("ground", {40.f, -0.5f, 100.f}, {20.f, 1.f, 20.f}, false);
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < 20; ++i) {
        GameObject& crate =
            MakeBox("crate", {34.f + 3.f * (i % 5), 1.f + 1.5f * (i / 5), 96.f + 2.f * (i % 4)},
                    Vector3(0.6f), false);
        counters.push_back(&crate.AddComponent<ContactCounter>());
        crates.push_back(&crate.AddComponent<Rigidbody>());
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    world.PhysicsStep(0.02f);

    std::int64_t step = 0;
    std::int64_t awake = 0;
    for (ContactCounter* counter : counters) counter->count = 0;
    for (auto _ : state) {
        for (Transform* tower : towers) {
            Vector3 position = tower->Position();
            position.z = position.z >= 198.f ? position.z - 198.f : position.z + 0.2f;
            tower->SetPosition(position);
        }
        if (++step % 100 == 0) {
            for (std::size_t i = 0; i < crates.size(); ++i) {
                crates[i]->AddForce({0.5f * static_cast<float>(i % 3) - 0.5f, 6.f, 0.3f},
                                    ForceMode::VelocityChange);
            }
        }
        world.PhysicsStep(0.02f);
        for (const Rigidbody* crate : crates) awake += crate->IsSleeping() ? 0 : 1;
    }
    std::int64_t contacts = 0;
    for (const ContactCounter* counter : counters) contacts += counter->count;
    const double steps = static_cast<double>(state.iterations());
    state.counters["floor_and_crate_hooks_per_step"] = static_cast<double>(contacts) / steps;
    state.counters["crates_awake"] = static_cast<double>(awake) / steps;
}
BENCHMARK(BM_PhysicsStepBusyStage);

BENCHMARK_MAIN();
