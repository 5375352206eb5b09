// Sets the main game scene up when it is created.
#include "stage_play/driver/DependencyInjector.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "progress/UserData.h"
#include "stage_construction/stages/StageInstantiator.h"
#include "stage_play/driver/GameSceneManager.h"
#include "stage_play/driver/RunTally.h"

namespace Assets::MainGame {

void DependencyInjector::Awake() {
    // The scene of the run before this one has been replaced: that run has finished.
    RunTally::SceneStarted();
    _readStageObject.reset();
    _readBonusStageObject.reset();
    User::Data::StaticLoad("");
    _readStageObject.emplace(InGame::Stages::StageInstantiator(*_stageDB).BuildRunStage(User::Data::StageID));
    auto* title = Engine::GameObject::FindObjectOfType<UITemplate::UITitle>(true);
    auto* main = Engine::GameObject::FindObjectOfType<UITemplate::UIMain>(true);
    auto* retry = Engine::GameObject::FindObjectOfType<UITemplate::UIRetry>(true);
    auto* welcomeBack = Engine::GameObject::FindObjectOfType<UITemplate::UIWelcomeBack>(true);
    auto* settings = Engine::GameObject::FindObjectOfType<UITemplate::UISettings>(true);
    auto* reward = Engine::GameObject::FindObjectOfType<UITemplate::UIReward>(true);
    if (title) title->Initialize();
    if (main) main->Initialize();
    if (retry) retry->Initialize();
    if (welcomeBack) welcomeBack->Initialize();
    if (settings) settings->Close();
    if (reward) reward->Initialize();
    auto* driver = GetComponent<GameSceneManager>();
    if (driver == nullptr)
        throw std::logic_error("the dependency injector needs the stage driver on its object");
    driver->Initialize(title, main, retry, settings, reward, welcomeBack, _cameraManager.Get(), *_settings,
                       *_adModeSettings, &*_readStageObject, nullptr);
}

}  // namespace Assets::MainGame
