// A frame of the goal fight: the giant stomping among 40 launched soldiers on the goal area's navmesh, with
// their animators, agents, sensing contacts and hits.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/store/KeyValueStore.h"
#include "progress/UserData.h"
#include "stage_construction/road/RoadPieceBuilder.h"
#include "stage_construction/stages/ExistStageObjectReader.h"
#include "stage_construction/stages/StageObject.h"
#include "stage_play/driver/GameSceneManager.h"
#include "stage_play/enemy/Enemy.h"
#include "stage_play/enemy/EnemyModel.h"
#include "stage_play/goal/GoalGame.h"
#include "stage_play/soldier/SoldierModel.h"

namespace {

using namespace Engine;
using namespace Assets::MainGame;
using namespace Assets::MainGame::InGame;

constexpr float FRAME = 1.f / 60.f;
constexpr int SOLDIERS = 40;

void BM_GoalFightFrame(benchmark::State& state) {
    Debug::SetPrintLevel(LogLevel::Error);
    // Lives outside the inner block, so it is still current while the runtime and its objects are
    // torn down. It is detached only after that.
    KeyValueStore store;
    KeyValueStore::SetCurrent(&store);
    {
        Runtime runtime;
        User::Data::StageID = 1;
        GameParams::State::Reset(0);
        GameObject& root = GameObject::Create("Stage");
        auto& stage = root.AddComponent<Stages::StageObject>();
        Stages::Goal& goal = Stages::RoadPieceBuilder::GoalArea(root.GetTransform(), {});
        stage.SetGoal(&goal);
        stage.Construct();
        Enemies::Enemy& enemy = Enemies::EnemyModel::Build(*goal.Enemy());
        Stages::ExistStageObjectReader reader(stage);
        // A giant that neither falls nor fells anyone, and barely walks, so the fight lasts.
        InGameSettings settings = InGameSettings::LoadAsset();
        // The settings are held by shared pointer, so they are copied before being changed.
        // Writing through the original pointer would alter the object that LoadAsset handed out.
        auto enemySettings = std::make_shared<EnemySettings>(*settings.EnemySettings);
        // The hits counter at the end subtracts from this same number, so the two must change
        // together.
        enemySettings->HP = 1e6f;
        enemySettings->Atk = 0.f;
        enemySettings->WalkSpeed = 0.1f;
        settings.EnemySettings = enemySettings;
        auto& driver = GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
        driver.Initialize(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          settings, AdModeSettings{}, &reader, nullptr);
        const Vector3 runner = goal.TowerPos().Position();
        GameObject& holder = GameObject::Create("Holder");
        Goals::GoalGame::SoldierDic dic = Goals::GoalGame::MakeSoldierDic();
        for (int i = 0; i < SOLDIERS; ++i) {
            // Spreads the soldiers over levels 1 to 4, ten of each. The same expression picks the
            // list they go into below, so a soldier's level and its list agree.
            auto& soldier = Soldiers::SoldierModel::Build(holder.GetTransform(), i % 4 + 1, VECTOR3_ZERO);
            soldier.GetTransform().SetParent(nullptr, true);
            soldier.Agent()->SetEnabled(true);
            // The soldiers wait inactive in their lists until they are launched.
            soldier.GetGameObject().SetActive(false);
            dic[i % 4 + 1].emplace_back(&soldier);
        }
        runtime.StepFrames(2, FRAME);
        driver.BeginGoalGame();
        enemy.BeginGoalGame();
        // Three at a time, as the panel launches them, a few frames apart.
        for (int level = 1; level <= 4; ++level) {
            // Ends only because LaunchSoldier takes soldiers out of the list it is given. At three
            // a launch, ten soldiers need four launches, or 24 frames for a level.
            while (!dic[level].empty()) {
                Goals::GoalGame::LaunchSoldier(dic[level], runner);
                runtime.StepFrames(6, FRAME);
            }
        }
        // Until the crowd has reached the giant.
        runtime.StepFrames(600, FRAME);
        // The fight goes on from pass to pass and is not reset. The 2000 passes set below cover
        // about 33 seconds of play, and the result is an average over that stretch.
        for (auto _ : state) runtime.Step(FRAME);
        int attacking = 0;
        // Counts stopped agents as attackers. This and the counters below are read once after the
        // loop, so they describe the state at the end and cost no measured time.
        for (auto* soldier : GameObject::FindObjectsOfType<Soldiers::Soldier>())
            attacking += soldier->Agent()->IsStopped() ? 1 : 0;
        state.counters["attacking"] = attacking;
        state.counters["sensed"] = static_cast<double>(enemy.SoldierList().size());
        state.counters["giant_hits_taken"] = 1e6 - enemy.HP();
    }
    KeyValueStore::SetCurrent(nullptr);
}
// The fixed count makes each repetition cover the same stretch of the fight. If the library chose
// it, a faster machine would run further into the fight and measure a different situation.
BENCHMARK(BM_GoalFightFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
