// The "MainGame" scene built by code.
#include "stage_play/scene/MainGameScene.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "shell/screens/build/MainGameScreens.h"
#include "stage_play/cameras/CameraRig.h"
#include "stage_play/driver/DependencyInjector.h"
#include "stage_play/driver/GameSceneManager.h"
#include "stage_play/effects/EffectStages.h"
#include "stage_play/scene/RunnerBuilder.h"
#include "stage_play/ui/UIGamingPanel.h"
#include "toolkit/input/MultiTouchController.h"
#include "toolkit/util/Util.h"

namespace Assets::MainGame::Scene {

// The builder captures the shared pointer by value, so the assets live at least as long as the
// registered builder, even if the caller drops its own pointer.
void MainGameScene::Register(const std::shared_ptr<const MainGameAssets>& assets) {
    Engine::SceneManager::RegisterBuilder(NAME, [assets](Engine::Scene&) { Build(*assets); });
}

// Derived from the highest camera id, not from the number of rows: ids 0, 1 and 3 give 4, so gaps
// count too. Without tower settings, or with no rows, the answer is 1.
int MainGameScene::RunCameraCount(const InGameSettings& settings) {
    int count = 1;
    if (settings.TowerSettings) {
        for (const CameraData& row : settings.TowerSettings->CameraDatas)
            count = std::max(count, row.CameraID + 1);
    }
    return count;
}

// Creates the scene's objects in order of dependence: the screens supply the effect layer and
// canvas used further down, and the runner supplies the transform the cameras are built on.
void MainGameScene::Build(const MainGameAssets& assets) {
    Engine::GameObject::Create("MultiTouchController")
        .AddComponent<Torvane::TVUL::Utils::MultiTouchController>();
    Engine::GameObject::Create("Util").AddComponent<Util>();
    const UITemplate::Build::MainGameScreens screens =
        UITemplate::Build::MainGameScreens::Build(assets.RewardParameters());
    // The floor template is passed by reference and must outlive the runner; it belongs to the
    // assets, which the registered builder holds.
    InGame::Players::Player& runner = RunnerBuilder::Build(assets.Floor());
    InGame::Cameras::CameraManager& cameras =
        InGame::Cameras::CameraRig::Build(runner.GetTransform(), RunCameraCount(assets.Settings()));
    // The injector sets the scene up as it is added, so everything it hands on comes first.
    Engine::GameObject& manager = Engine::GameObject::Create("GameSceneManager");
    manager.AddComponent<GameSceneManager>();
    // Effects hang between two objects made earlier, the manager and the screens' effect layer, so
    // neither can be created later than this.
    InGame::Effects::EffectStages::Build(manager, screens.effectLayer->GetTransform());
    UI::UIGamingPanel::Build(screens.canvas->GetTransform());
    manager.AddComponent<DependencyInjector>(assets.StageDB(), assets.Settings(), assets.AdModeSettings(),
                                             assets.VibrateDatabase(), &cameras);
}

}  // namespace Assets::MainGame::Scene
