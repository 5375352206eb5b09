// Sets the main game scene up when it is created: the player's record, the stage to play, the services
// and screens of the run, all handed to the stage driver on the same object.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "services/eventlog/EventLogger.h"
#include "services/sessions/SessionCounter.h"
#include "services/vibration/VibrateDatabase.h"
#include "services/vibration/VibratePlayer.h"
#include "stage_construction/stages/ExistStageObjectReader.h"
#include "stage_construction/stages/StageDatabase.h"
#include "stage_play/cameras/CameraManager.h"
#include "stage_play/settings/AdModeSettings.h"
#include "stage_play/settings/InGameSettings.h"

namespace Assets::MainGame {

class DependencyInjector : public Engine::Component {
  public:
    // The authored references; each must outlive the scene.
    DependencyInjector(const InGame::Stages::StageDatabase& stageDB, const InGameSettings& settings,
                       const AdModeSettings& adModeSettings,
                       const Utility::Vibrate::VibrateDatabase& vibrateDatabase,
                       InGame::Cameras::CameraManager* cameraManager)
        : _stageDB(&stageDB),
          _settings(&settings),
          _adModeSettings(&adModeSettings),
          _vibrateDatabase(&vibrateDatabase),
          _cameraManager(cameraManager) {}

    // The stage driver must already be on this object.
    void Awake() override;

  private:
    const InGame::Stages::StageDatabase* _stageDB;
    const InGameSettings* _settings;
    const AdModeSettings* _adModeSettings;
    const Utility::Vibrate::VibrateDatabase* _vibrateDatabase;
    Engine::Handle<InGame::Cameras::CameraManager> _cameraManager;
    std::optional<InGame::Stages::ExistStageObjectReader> _readStageObject;
    std::optional<InGame::Stages::ExistStageObjectReader> _readBonusStageObject;
    // Made anew for every scene; the driver uses them for as long as the scene lives.
    std::optional<HXUL::Scripts::Log::EventLog::EventLogger> _eventLogger;
    std::optional<Utility::Vibrate::VibratePlayer> _vibratePlayer;
    std::optional<HXUL::Util::Sessions::SessionCounter> _sessionCounter;
};

}  // namespace Assets::MainGame
