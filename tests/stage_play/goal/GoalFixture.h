// A goal area with its giant and navigation surface, a stage driver holding small tuning records, and
// soldiers made on demand: the goal fight without the road before it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"
#include "progress/UserData.h"
#include "stage_construction/road/RoadPieceBuilder.h"
#include "stage_construction/stages/ExistStageObjectReader.h"
#include "stage_construction/stages/StageObject.h"
#include "stage_play/driver/GameSceneManager.h"
#include "stage_play/enemy/Enemy.h"
#include "stage_play/enemy/EnemyModel.h"
#include "stage_play/soldier/Soldier.h"
#include "stage_play/soldier/SoldierModel.h"
#include "support/AssetRootScope.h"
#include "support/RuntimeFixture.h"

// Held apart so that it outlives the runtime: the win and the loss save the player record.
struct GoalFixtureStore {
    GoalFixtureStore() { Engine::KeyValueStore::SetCurrent(&store); }
    ~GoalFixtureStore() { Engine::KeyValueStore::SetCurrent(nullptr); }
    Engine::KeyValueStore store;
    AssetRootScope assetRoot{std::filesystem::path(TR_SOURCE_DIR) / "assets"};
};

class GoalFixture : public GoalFixtureStore, public RuntimeFixture {
  protected:
    using Enemy = Assets::MainGame::InGame::Enemies::Enemy;
    using Soldier = Assets::MainGame::InGame::Soldiers::Soldier;
    using Phase = GameParams::Phase;

    GoalFixture() {
        User::Data::StageID = 1;
        GameParams::State::Reset(0);
    }

    // Builds the stage and starts the driver with enemy and soldier records; steps once so that every
    // part has read them.
    void Load(const EnemySettings& enemySettings = Strong()) {
        using namespace Assets::MainGame::InGame::Stages;
        Engine::GameObject& root = Engine::GameObject::Create("Stage");
        stage = &root.AddComponent<StageObject>();
        goal = &RoadPieceBuilder::GoalArea(root.GetTransform(), {});
        stage->SetGoal(goal);
        stage->Construct();
        enemy = &Assets::MainGame::InGame::Enemies::EnemyModel::Build(*goal->Enemy());
        reader = std::make_unique<ExistStageObjectReader>(*stage);
        // The authored records, with the soldiers and the giant the tests need.
        InGameSettings settings = InGameSettings::LoadAsset();
        settings.EnemySettings = std::make_shared<EnemySettings>(enemySettings);
        auto soldiers = std::make_shared<SoldierSettings>();
        soldiers->Datas = {{10.f, 2.f}, {20.f, 4.f}, {40.f, 8.f}, {80.f, 16.f}};
        soldiers->AtkRange = 1.2f;
        settings.SoldierSettings = soldiers;
        driver = &Engine::GameObject::Create("GameSceneManager")
                      .AddComponent<Assets::MainGame::GameSceneManager>();
        driver->Initialize(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           settings, AdModeSettings{}, reader.get(), nullptr);
        Step();
    }

    // A giant that the test's soldiers do not fell by accident.
    static EnemySettings Strong() {
        EnemySettings settings;
        settings.HP = 1000.f;
        settings.Atk = 5.f;
        settings.WalkSpeed = 1.5f;
        return settings;
    }

    // A soldier standing on the goal area at position, not launched.
    Soldier& MakeSoldier(int level, const Engine::Vector3& position) {
        Engine::GameObject& holder = Engine::GameObject::Create("Holder");
        Soldier& soldier = Assets::MainGame::InGame::Soldiers::SoldierModel::Build(
            holder.GetTransform(), level, Engine::VECTOR3_ZERO);
        soldier.GetTransform().SetParent(nullptr, true);
        soldier.GetTransform().SetPosition(position);
        soldier.Agent()->SetEnabled(true);
        return soldier;
    }

    // Steps until done says so, at most seconds of game time; false when it never did.
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        const int frames = static_cast<int>(seconds / FRAME) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    Engine::Vector3 EnemyPosition() const { return enemy->GetTransform().Position(); }
    GameParams::Phase CurrentPhase() const { return GameParams::State::Inst.Phase; }
    // A won run opens the reward screen, which starts a fresh phase holder; a lost one stays on its result.
    bool Won() const { return CurrentPhase() == Phase::Title; }
    bool Lost() const { return CurrentPhase() == Phase::RESULT; }
    void StartFight() {
        driver->BeginGoalGame();
        enemy->BeginGoalGame();
    }

    Assets::MainGame::InGame::Stages::StageObject* stage = nullptr;
    Assets::MainGame::InGame::Stages::Goal* goal = nullptr;
    Enemy* enemy = nullptr;
    Assets::MainGame::GameSceneManager* driver = nullptr;
    std::unique_ptr<Assets::MainGame::InGame::Stages::ExistStageObjectReader> reader;
};
