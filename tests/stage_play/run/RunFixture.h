// A main game scene on a small test stage, stepped by hand, with a fresh player record in memory.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputService.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/util/JsonReader.h"
#include "progress/UserData.h"
#include "shell/ApplicationStart.h"
#include "stage_construction/files/StageFileReader.h"
#include "stage_play/driver/GameSceneManager.h"
#include "stage_play/driver/RunTally.h"
#include "stage_play/runner/Player.h"
#include "stage_play/scene/MainGameAssets.h"
#include "stage_play/scene/MainGameScene.h"
#include "support/AssetRootScope.h"
#include "support/RuntimeFixture.h"

// Held apart so that it outlives the runtime: the scene's objects go before the store and the templates.
struct RunFixtureData {
    RunFixtureData() { Engine::KeyValueStore::SetCurrent(&store); }
    ~RunFixtureData() { Engine::KeyValueStore::SetCurrent(nullptr); }

    AssetRootScope assetRoot{std::filesystem::path(TR_SOURCE_DIR) / "assets"};
    Engine::KeyValueStore store;
    std::shared_ptr<Assets::MainGame::Scene::MainGameAssets> assets;
};

class RunFixture : public RunFixtureData, public RuntimeFixture {
  protected:
    using Player = Assets::MainGame::InGame::Players::Player;
    using Phase = GameParams::Phase;

    // Floors show rank 1 up to 5 years, rank 2 from 6 to 9, 3 from 10 to 19, 4 beyond; camera 0 up to 3
    // floors, 1 from 4 to 6, 2 beyond.
    static constexpr std::string_view TOWER = R"({
        "Datas": [{"Years": [1, 5], "Level": 1}, {"Years": [6, 9], "Level": 2},
                  {"Years": [10, 19], "Level": 3}, {"Years": [20, 9999], "Level": 4}],
        "CameraDatas": [{"Floors": [1, 3], "CameraID": 0}, {"Floors": [4, 6], "CameraID": 1},
                        {"Floors": [7, 9999], "CameraID": 2}],
        "CollisionForce": 6, "ExplosionForce": 12})";
    static constexpr float SPEED = 10.f;

    RunFixture() {
        User::Data::Coin = 0.f;
        User::Data::StageID = 1;
        User::Data::StartLv = 1;
        User::Data::IsVibrationActive = true;
        User::Data::LastQuitDateTime.clear();
        GameParams::State::Reset(0);
        Assets::MainGame::RunTally::Reset();
    }

    // A stage file's pieces and objects; the goal area takes its defaults unless given.
    static std::string Stage(std::string_view objects,
                             std::string_view road = R"([{"kind": "straight", "length": 80}])",
                             std::string_view goal = "{}") {
        return std::string(R"({"pieces": [{"kind": "road", "parts": )") + std::string(road) +
               R"(}], "objects": [)" + std::string(objects) + R"(], "goal": )" + std::string(goal) + "}";
    }

    // Loads the main game scene on that stage and lets the runner set itself up.
    void Load(const std::string& stageJson) {
        Register(stageJson);
        Engine::SceneManager::Get().LoadSceneNow(Assets::MainGame::Scene::MainGameScene::NAME);
        Step(2);
    }

    // Starts the application the way the game does, through "Common" and the launch scene, and steps until
    // the title is shown on that stage.
    void Launch(const std::string& stageJson) {
        Register(stageJson);
        ApplicationStart::Run({});
        StepUntil([&] { return Assets::MainGame::GameSceneManager::Inst && TitleShown(); });
    }

    bool TitleShown() {
        auto* title = Driver().UITitle();
        return title != nullptr && title->GetGameObject().ActiveInHierarchy();
    }

    // A tap on the active button whose object has that name.
    void Press(const std::string& name) {
        StepUntil([&] { return Engine::Button::FindPressPoint(name).has_value(); });
        // A button that has only just appeared takes no press yet.
        Step(30);
        const auto point = Engine::Button::FindPressPoint(name);
        ASSERT_TRUE(point.has_value()) << name << " is not pressable";
        Engine::Input::Service().PushTouch(7, Engine::InputEventSink::TouchAction::Down, *point);
        Step();
        Engine::Input::Service().PushTouch(7, Engine::InputEventSink::TouchAction::Up, *point);
        Step();
    }

    // The authored catalogue and settings, as the game plays them.
    void RegisterAuthored() {
        assets = Assets::MainGame::Scene::MainGameAssets::Load();
        Assets::MainGame::Scene::MainGameScene::Register(assets);
    }

    void Register(const std::string& stageJson) {
        Assets::MainGame::InGame::Stages::StageDatabase db;
        db.Add(1, Assets::MainGame::InGame::Stages::StageFileReader::Read(stageJson, "test stage"));
        InGameSettings settings = InGameSettings::LoadAsset();
        settings.Speed = SPEED;
        settings.TowerSettings = std::make_shared<TowerSettings>(
            TowerSettings::FromJson(Engine::JsonReader::Parse(TOWER, "tower")));
        assets = Assets::MainGame::Scene::MainGameAssets::Make(
            std::move(db), std::move(settings), AdModeSettings::LoadAsset(),
            Utility::Vibrate::VibrateDatabase::LoadAsset(),
            UITemplate::Scripts::Reward::UIRewardParameters::LoadAsset());
        Assets::MainGame::Scene::MainGameScene::Register(assets);
    }

    void Begin() { GameParams::State::Inst.Phase = Phase::PLAY; }

    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / FRAME))); }
    // Steps until the condition holds; fails the test after maxSeconds.
    void StepUntil(const std::function<bool()>& condition, float maxSeconds = 30.f,
                   std::source_location where = std::source_location::current()) {
        ASSERT_TRUE(Runtime().StepUntil(condition, static_cast<int>(maxSeconds / FRAME), FRAME))
            << "timed out waiting at " << where.file_name() << ":" << where.line();
    }

    Player& Runner() { return *Player::Inst; }
    Assets::MainGame::GameSceneManager& Driver() { return *Assets::MainGame::GameSceneManager::Inst; }
    Phase CurrentPhase() const { return GameParams::State::Inst.Phase; }
    int FloorCount() { return static_cast<int>(Runner().FloorList().size()); }
    int Level() { return Runner().GetLevelStatus().NowLevel(); }
    float FloorY(int index) {
        return Runner().FloorList().at(static_cast<std::size_t>(index))->GetTransform().LocalPosition().y;
    }

    // The index of the one live run camera, -1 when none or several are.
    int LiveCamera() {
        const auto& cameras = Driver().CameraManager()->VirtualCameras();
        int live = -1;
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            if (!cameras[i]->GetGameObject().ActiveSelf()) continue;
            if (live >= 0) return -1;
            live = static_cast<int>(i);
        }
        return live;
    }
    int CameraCount() { return static_cast<int>(Driver().CameraManager()->VirtualCameras().size()); }

    void Touch(Engine::InputEventSink::TouchAction action, float x) {
        Engine::Input::Service().PushTouch(0, action, {x, 400.f});
    }
};
