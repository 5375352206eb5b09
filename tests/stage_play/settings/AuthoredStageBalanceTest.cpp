// The authored stages against the authored tuning: through the first cycle and the wrap back to the first
// stage a good run wins with room to spare but not many times over, and a careless one loses from stage 3.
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

// The estimate is fitted to the bot's real fights; a good run's damage must beat the giant by a fifth to
// leave room for what it leaves out, and stay within a few times the giant so that the fight matters.
constexpr int SOLDIERS_PER_FLOOR = Assets::MainGame::Scene::FloorTemplate::SOLDIERS_PER_FLOOR;
constexpr double GOOD_MARGIN = 1.2;
constexpr double MOST_MARGIN = 3.5;
constexpr int CARELESS_LOSES_FROM = 3;

}  // namespace

TEST(AuthoredStageBalance, GoodRunsWinTheFirstCycleAndTheWrapCarelessRunsLose) {
    Engine::Resources::SetRoot(std::filesystem::path(TR_SOURCE_DIR) / "assets");
    const InGameSettings settings = InGameSettings::LoadAsset();
    const StageDatabase catalogue = StageCatalogueReader::Load(Engine::Resources::PathOf("stages"));
    std::vector<GoalFightEstimate::SoldierRow> soldiers;
    for (const SoldierData& row : settings.SoldierSettings->Datas) soldiers.push_back({row.hp, row.atk});
    const GoalFightEstimate fight(
        [&](std::int32_t years) { return settings.TowerSettings->FindModelRank(years); }, soldiers,
        SOLDIERS_PER_FLOOR);
    const EnemySettings& enemy = *settings.EnemySettings;

    for (int stageNumber = 1; stageNumber <= catalogue.StageCount() + 1; ++stageNumber) {
        const RunEstimate run(catalogue.GetMainStage(catalogue.EntryIdFor(stageNumber)));
        const float atk = enemy.AtkAtStage(stageNumber);
        const auto damage = [&](const TowerEstimate& tower) { return fight.Damage(tower, atk); };
        const double hp = enemy.HpAtStage(stageNumber);
        const double good = damage(run.Good(damage));
        EXPECT_GE(good, GOOD_MARGIN * hp) << "stage " << stageNumber;
        EXPECT_LE(good, MOST_MARGIN * hp) << "stage " << stageNumber;
        if (stageNumber >= CARELESS_LOSES_FROM) {
            EXPECT_LT(damage(run.Careless(damage)), hp) << "stage " << stageNumber;
        }
    }
}
