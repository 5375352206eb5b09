// The authored stages against the authored tuning: a good run wins through stage 45, a careless one loses.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/util/Resources.h"
#include "stage_construction/balance/GoalFightEstimate.h"
#include "stage_construction/balance/RunEstimate.h"
#include "stage_construction/files/StageCatalogueReader.h"
#include "stage_play/scene/FloorTemplate.h"
#include "stage_play/settings/InGameSettings.h"

using namespace Assets::MainGame::InGame::Stages;

namespace {

// The estimate counts the soldiers of every floor model, and a good run's count must beat the giant by
// a quarter to leave room for what the count leaves out (walking, timing, the stomp's reach).
constexpr int SOLDIERS_PER_FLOOR = Assets::MainGame::Scene::FloorTemplate::SOLDIERS_PER_FLOOR;
constexpr double GOOD_MARGIN = 1.25;
constexpr int WINNABLE_THROUGH = 45;

}  // namespace

TEST(AuthoredStageBalance, GoodRunsWinThroughStageFortyFiveAndCarelessRunsLose) {
    Engine::Resources::SetRoot(std::filesystem::path(TR_SOURCE_DIR) / "assets");
    const InGameSettings settings = InGameSettings::LoadAsset();
    const StageDatabase catalogue = StageCatalogueReader::Load(Engine::Resources::PathOf("stages"));
    std::vector<GoalFightEstimate::SoldierRow> soldiers;
    for (const SoldierData& row : settings.SoldierSettings->Datas) soldiers.push_back({row.hp, row.atk});
    const GoalFightEstimate fight(
        [&](std::int32_t years) { return settings.TowerSettings->FindModelRank(years); }, soldiers,
        SOLDIERS_PER_FLOOR);
    const EnemySettings& enemy = *settings.EnemySettings;

    for (int stageNumber = 1; stageNumber <= WINNABLE_THROUGH; ++stageNumber) {
        const RunEstimate run(catalogue.GetMainStage(catalogue.EntryIdFor(stageNumber)));
        const float atk = enemy.AtkAtStage(stageNumber);
        const auto damage = [&](const TowerEstimate& tower) { return fight.Damage(tower, atk); };
        const double hp = enemy.HpAtStage(stageNumber);
        EXPECT_GE(damage(run.Good(damage)), GOOD_MARGIN * hp) << "stage " << stageNumber;
        if (stageNumber <= catalogue.StageCount()) {
            EXPECT_LT(damage(run.Careless(damage)), hp) << "stage " << stageNumber;
        }
    }
}
