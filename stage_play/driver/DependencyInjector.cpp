// Sets the main game scene up when it is created.
#include "stage_play/driver/DependencyInjector.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "progress/UserData.h"
#include "services/eventlog/events/Log020GameLoading.h"
#include "stage_construction/stages/StageInstantiator.h"
#include "stage_play/driver/GameSceneManager.h"
#include "stage_play/driver/RunTally.h"
#include "stage_play/ui/UIGaming.h"

namespace Assets::MainGame {

using HXUL::Scripts::Log::EventLog::SendDay;
using LogEvents::Log020GameLoading;

// Prepares a run in a fixed order: the logger, the saved record, the stage chosen from that
// record, the vibration player, the screens and finally the stage driver. Loading events with 0,
// 25, 50, 75 and 100 mark the progress between these steps. The objects made here live in this
// component's optionals, and the driver receives pointers into them.
void DependencyInjector::Awake() {
    // The scene of the run before this one has been replaced: that run has finished.
    RunTally::SceneStarted();
    _readStageObject.reset();
    _readBonusStageObject.reset();
    _eventLogger.emplace("", "_");
    _eventLogger->SendLog(SendDay::Day0, Log020GameLoading(0));
    _eventLogger->SendLog(SendDay::Day0, Log020GameLoading(25));
    // Has to run before the stage is built, since BuildRunStage takes its number from
    // User::Data::StageID.
    User::Data::StaticLoad("");
    _eventLogger->SendLog(SendDay::Day0, Log020GameLoading(50));
    // Every stage object already in the scene goes; the entry for the stage number is copied in.
    _readStageObject.emplace(InGame::Stages::StageInstantiator(*_stageDB).BuildRunStage(User::Data::StageID));
    _eventLogger->SendLog(SendDay::Day0, Log020GameLoading(75));
    // The setting is passed as a function, so that the player can read its current value instead
    // of the one at scene start.
    _vibratePlayer.emplace(*_vibrateDatabase, [] { return User::Data::IsVibrationActive; });
    auto* title = Engine::GameObject::FindObjectOfType<UITemplate::UITitle>(true);
    auto* main = Engine::GameObject::FindObjectOfType<UITemplate::UIMain>(true);
    auto* retry = Engine::GameObject::FindObjectOfType<UITemplate::UIRetry>(true);
    auto* welcomeBack = Engine::GameObject::FindObjectOfType<UITemplate::UIWelcomeBack>(true);
    auto* settings = Engine::GameObject::FindObjectOfType<UITemplate::UISettings>(true);
    auto* reward = Engine::GameObject::FindObjectOfType<UITemplate::UIReward>(true);
    // A scene may lack some of these screens; a missing one is skipped here and reaches the driver
    // as null.
    if (title) title->Initialize();
    if (main) main->Initialize();
    if (auto* gaming = Engine::GameObject::FindObjectOfType<UI::UIGaming>(true)) gaming->Initialize();
    if (retry) retry->Initialize();
    if (welcomeBack) welcomeBack->Initialize();
    if (settings) settings->Close();
    if (reward) reward->Initialize();
    _sessionCounter.emplace();
    auto* driver = GetComponent<GameSceneManager>();
    if (driver == nullptr)
        throw std::logic_error("the dependency injector needs the stage driver on its object");
    // The pointers lead into the optionals above, so none of these may be reset or filled again
    // while the driver uses them.
    driver->Initialize(title, main, retry, settings, reward, welcomeBack, _cameraManager.Get(),
                       &*_vibratePlayer, &*_eventLogger, *_settings, *_adModeSettings, &*_readStageObject,
                       _readBonusStageObject ? &*_readBonusStageObject : nullptr);
    _eventLogger->SendLog(SendDay::Day0, Log020GameLoading(100));
}

}  // namespace Assets::MainGame
