// The "MainGame" scene built by code.
#include "stage_play/scene/MainGameScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "stage_play/driver/DependencyInjector.h"
#include "stage_play/driver/GameSceneManager.h"
#include "stage_play/scene/RunnerBuilder.h"
#include "toolkit/input/MultiTouchController.h"
#include "toolkit/util/Util.h"

namespace Assets::MainGame::Scene {

void MainGameScene::Register(std::shared_ptr<const MainGameAssets> assets) {
    Engine::SceneManager::RegisterBuilder(NAME, [assets](Engine::Scene&) { Build(*assets); });
}

void MainGameScene::Build(const MainGameAssets& assets) {
    Engine::GameObject::Create("MultiTouchController")
        .AddComponent<Torvane::TVUL::Utils::MultiTouchController>();
    Engine::GameObject::Create("Util").AddComponent<Util>();
    RunnerBuilder::Build(assets.Floor());
    // The injector sets the scene up as it is added, so the driver it hands everything to comes first.
    Engine::GameObject& manager = Engine::GameObject::Create("GameSceneManager");
    manager.AddComponent<GameSceneManager>();
    manager.AddComponent<DependencyInjector>(assets.StageDB(), assets.Settings(), assets.AdModeSettings(),
                                             assets.VibrateDatabase());
}

}  // namespace Assets::MainGame::Scene
