// What the main game scene refers to, loaded once per process: tuning records, the dressed stage catalogue
// and the templates copied during a run.
#pragma once

#include <memory>

#include "platform/core/GameObject.h"
#include "services/vibration/VibrateDatabase.h"
#include "shell/screens/reward/UIRewardParameters.h"
#include "stage_construction/stages/StageDatabase.h"
#include "stage_play/settings/AdModeSettings.h"
#include "stage_play/settings/InGameSettings.h"
#include "stage_play/tower/TowerFloor.h"

namespace Assets::MainGame::Scene {

class MainGameAssets {
  public:
    // From the asset root; throws Engine::DataError for a file that cannot be used.
    static std::shared_ptr<MainGameAssets> Load();
    // Around a catalogue made elsewhere (test stages); its templates are dressed here.
    static std::shared_ptr<MainGameAssets> Make(
        InGame::Stages::StageDatabase stageDB, InGameSettings settings, ::AdModeSettings adModeSettings,
        Utility::Vibrate::VibrateDatabase vibrateDatabase,
        UITemplate::Scripts::Reward::UIRewardParameters rewardParameters);

    const InGame::Stages::StageDatabase& StageDB() const { return _stageDB; }
    const InGameSettings& Settings() const { return _settings; }
    const ::AdModeSettings& AdModeSettings() const { return _adModeSettings; }
    const Utility::Vibrate::VibrateDatabase& VibrateDatabase() const { return _vibrateDatabase; }
    const UITemplate::Scripts::Reward::UIRewardParameters& RewardParameters() const {
        return _rewardParameters;
    }
    const InGame::Players::TowerFloor& Floor() const;

  private:
    MainGameAssets() = default;

    InGame::Stages::StageDatabase _stageDB;
    InGameSettings _settings;
    ::AdModeSettings _adModeSettings;
    Utility::Vibrate::VibrateDatabase _vibrateDatabase;
    UITemplate::Scripts::Reward::UIRewardParameters _rewardParameters;
    std::unique_ptr<Engine::GameObject> _floorTemplate;
    std::unique_ptr<Engine::GameObject> _gateEffect;
};

}  // namespace Assets::MainGame::Scene
