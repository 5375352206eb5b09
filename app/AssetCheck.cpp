// Checks the authored settings records and stages.
#include "app/AssetCheck.h"

#include <functional>

#include "platform/util/DataError.h"
#include "platform/util/Resources.h"
#include "services/vibration/VibrateDatabase.h"
#include "shell/screens/reward/UIRewardParameters.h"
#include "stage_construction/files/StageValidator.h"
#include "stage_play/settings/AdModeSettings.h"
#include "stage_play/settings/EnemyEffectSettings.h"
#include "stage_play/settings/GameParams.h"
#include "stage_play/settings/InGameSettings.h"

namespace App {

using Assets::MainGame::InGame::Stages::StageValidator;

// Loads the settings records one by one, then runs the stage validator, and gathers the problems
// of both in one list. The in-game settings come first because they supply the obstacle ids, kick
// distance and level limit that stages are checked against. A record that fails adds its message
// without stopping the rest, so one run reports problems from several records.
std::vector<std::string> AssetCheck::Run() {
    std::vector<std::string> problems;
    const auto load = [&](const std::function<void()>& loader) {
        // Only DataError becomes a line of the list; other exceptions leave Run.
        try {
            loader();
        } catch (const Engine::DataError& error) {
            problems.emplace_back(error.what());
        }
    };
    StageValidator::Rules rules;
    load([&] {
        const InGameSettings settings = InGameSettings::LoadAsset();
        // Created only after LoadAsset has returned: when the load fails, the rules stay as they
        // were built instead of holding an empty set of ids.
        rules.obstacleIds.emplace();
        for (const ObstractData& row : settings.ObstacleSettings->Datas) rules.obstacleIds->insert(row.ID);
        rules.kickDistance = settings.EnemySettings->KickDistance;
        rules.levelLimit = GameParams::LEVEL_MAX;
    });
    load([] { AdModeSettings::LoadAsset(); });
    load([] { Assets::MainGame::InGame::FieldObjects::Enemy::EnemyEffectSettings::LoadAsset(); });
    load([] { Utility::Vibrate::VibrateDatabase::LoadAsset(); });
    load([] { UITemplate::Scripts::Reward::UIRewardParameters::LoadAsset(); });
    StageValidator stages(Engine::Resources::PathOf("stages"), rules);
    const std::vector<std::string> stageProblems = stages.Run();
    problems.insert(problems.end(), stageProblems.begin(), stageProblems.end());
    _stagesChecked = stages.StagesChecked();
    return problems;
}

}  // namespace App
