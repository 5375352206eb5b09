// Sets the main game scene up when it is created.
#include "stage_play/driver/DependencyInjector.h"

#include <stdexcept>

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
    auto* driver = GetComponent<GameSceneManager>();
    if (driver == nullptr)
        throw std::logic_error("the dependency injector needs the stage driver on its object");
    driver->Initialize(*_settings, *_adModeSettings, &*_readStageObject, nullptr);
}

}  // namespace Assets::MainGame
