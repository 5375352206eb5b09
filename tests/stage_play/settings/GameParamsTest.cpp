// Fixed constants and lists, the enhancement cost rule, and the process-wide phase holder.
#include <gtest/gtest.h>

#include "stage_play/settings/GameParams.h"

// Pins the enhancement costs, the fixed lists and enumeration numbers, and what a reset does to
// the phase holder. The holder is shared by the whole process, so the case that changes it resets
// it again at its end.
TEST(GameParams, EnhancementCosts) {
    using Id = GameParams::EnhanceID;
    struct Case {
        int id;
        int level;
        float cost;
    };
    // ADDCOURT grows by 24000 a level from 6000, so level 1000000 costs 24000000000 - 18000 =
    // 23999982000, far more than a 32-bit integer holds; the product must not be formed in one.
    // MERGE costs 68 a level. Ids outside the enumeration cost 9999 at whatever level.
    const Case cases[] = {
        {static_cast<int>(Id::NUM), 1, 3.f},
        {static_cast<int>(Id::NUM), 10, 84.f},
        {static_cast<int>(Id::ADDCOURT), 1, 6000.f},
        {static_cast<int>(Id::ADDCOURT), 2, 30000.f},
        {static_cast<int>(Id::INCOME), 17, 17.f},
        {static_cast<int>(Id::MERGE), 3, 204.f},
        {static_cast<int>(Id::NEXT), 1, 8000000.f},
        {7, 1, 9999.f},
        {-1, 5, 9999.f},
        {static_cast<int>(Id::ADDCOURT), 1000000, 23999982000.f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GameParams::LvUpCost(c.id, c.level), c.cost) << c.id << "," << c.level;
    // Passes the enumerator itself, without the cast to int used in the table.
    EXPECT_FLOAT_EQ(GameParams::LvUpCost(Id::MERGE, 2), 136.f);
}

TEST(GameParams, ListsAndEnumerationValues) {
    EXPECT_EQ(GameParams::SendLogTimeList, (std::array<int, 6>{30, 60, 90, 300, 600, 900}));
    EXPECT_EQ(GameParams::EnhancePlacement[static_cast<int>(GameParams::EnhanceID::MERGE)], "Merge");
    // NEXT has no placement name, and its entry tests as false.
    EXPECT_FALSE(GameParams::EnhancePlacement[static_cast<int>(GameParams::EnhanceID::NEXT)]);
    EXPECT_EQ(GameParams::RewardPlacement[3], "Reward_1moreMoney");
    EXPECT_EQ(static_cast<int>(GameParams::Phase::RESULT), 7);
    EXPECT_EQ(static_cast<int>(GameParams::Phase::GOAL_GAME_START), 4);
    EXPECT_EQ(static_cast<int>(GameParams::Layer::CANNOT_INHALE), 11);
    EXPECT_EQ(static_cast<int>(GameParams::BoostParam::MoneyBoostTime), 60);
    EXPECT_EQ(GameParams::ObjType::ResultRunBegin, "ResultRunBegin");
}

TEST(GameParams, ResetReplacesThePhaseHolder) {
    GameParams::State::Inst.Phase = GameParams::Phase::RESULT;
    GameParams::State::Inst.Score = 12.f;
    GameParams::State::Inst.IsInBonusArea = true;
    // The argument becomes the retry count; the phase, score and bonus flag set above must not
    // survive.
    GameParams::State::Reset(3);
    EXPECT_EQ(GameParams::State::Inst.Phase, GameParams::Phase::Title);
    EXPECT_EQ(GameParams::State::Inst.RetryCount, 3);
    EXPECT_EQ(GameParams::State::Inst.Score, 0.f);
    EXPECT_FALSE(GameParams::State::Inst.IsInBonusArea);
    // Leaves a fresh holder with no retries for tests that run later in this process.
    GameParams::State::Reset(0);
}
