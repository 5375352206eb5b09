// The other tuning records: defaults of a fresh record and the soldier, obstacle and enemy lookups.
#include <gtest/gtest.h>

#include "stage_play/settings/AdModeSettings.h"
#include "stage_play/settings/EnemyEffectSettings.h"
#include "stage_play/settings/InGameSettings.h"

using Assets::MainGame::InGame::FieldObjects::Enemy::EnemyEffectSettings;

// Exercises tuning records as plain values, without starting a runtime. A default-constructed
// record is read field by field, then small hand-written tables are put into records and looked
// up. The lookups differ in how they report a miss: the soldier table throws, while the obstacle
// table returns an empty optional. Each test builds its own records, so the tests share no state
// and can run in any order.
TEST(SettingsRecords, FreshRecordsHoldTheirDefaults) {
    const InGameSettings root;
    EXPECT_EQ(root.Speed, 0.f);
    EXPECT_EQ(root.TowerSettings, nullptr);
    EXPECT_EQ(root.SoldierSettings, nullptr);
    EXPECT_EQ(root.EnemySettings, nullptr);
    EXPECT_EQ(root.ObstacleSettings, nullptr);

    const EnemySettings enemy;
    EXPECT_EQ(enemy.HP, 0.f);
    EXPECT_EQ(enemy.Atk, 0.f);
    EXPECT_EQ(enemy.HpCoefficient, 1.f);
    EXPECT_EQ(enemy.AtkCoefficient, 1.f);
    EXPECT_EQ(enemy.KickForce, 0.f);
    EXPECT_EQ(enemy.AtkRange, 1.5f);
    EXPECT_EQ(enemy.FootSize, 1.f);
    EXPECT_EQ(enemy.KickDistance, 5.f);
    EXPECT_EQ(enemy.WalkSpeed, 1.5f);

    const AdModeSettings adMode;
    EXPECT_FALSE(adMode.ON);
    EXPECT_TRUE(adMode.ShowReward);
    EXPECT_FALSE(EnemyEffectSettings().EnableBloodEffect());
}

TEST(SettingsRecords, SoldierRowServesLevelPlusOne) {
    SoldierSettings settings;
    // Rows are hp then atk, and the first row belongs to level 1, so level 4 reads the fourth row.
    settings.Datas = {{10, 1}, {20, 2}, {30, 3}, {40, 4}};
    EXPECT_EQ(settings.GetData(1).hp, 10.f);
    EXPECT_EQ(settings.GetData(4).atk, 4.f);
    // Levels on either side of the four rows throw; they are not clamped to the nearest row.
    EXPECT_THROW(settings.GetData(5), std::out_of_range);
    EXPECT_THROW(settings.GetData(0), std::out_of_range);
}

TEST(SettingsRecords, ObstacleSpeedAppliesOnlyToNonZeroIds) {
    ObstacleSettings settings;
    // Id 2 appears twice and the earlier row wins, giving 1.5. The row for id 0 holds 9, yet
    // looking up 0 must find nothing.
    settings.Datas = {{0, 9.f}, {2, 1.5f}, {2, 3.f}, {4, 0.5f}};
    struct Case {
        int id;
        std::optional<float> speed;
    };
    const Case cases[] = {{2, 1.5f}, {4, 0.5f}, {0, std::nullopt}, {3, std::nullopt}, {-1, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(settings.FindAnimSpeed(c.id), c.speed) << c.id;
}

TEST(SettingsRecords, EnemyGrowsPerStage) {
    EnemySettings enemy;
    enemy.HP = 100.f;
    enemy.Atk = 10.f;
    enemy.HpCoefficient = 1.5f;
    enemy.AtkCoefficient = 2.f;
    EXPECT_FLOAT_EQ(enemy.HpAtStage(1), 100.f);
    // Growth starts after stage 1: 100 * 1.5 * 1.5 = 225 at stage 3, and 10 * 2 * 2 * 2 = 80 at
    // stage 4 below.
    EXPECT_FLOAT_EQ(enemy.HpAtStage(3), 225.f);
    EXPECT_FLOAT_EQ(enemy.AtkAtStage(1), 10.f);
    EXPECT_FLOAT_EQ(enemy.AtkAtStage(4), 80.f);
    // With the default coefficients every stage is as strong as the first.
    EXPECT_FLOAT_EQ(EnemySettings{.HP = 7.f}.HpAtStage(50), 7.f);
}
