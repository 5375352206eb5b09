// Balance estimates: the tower rules a run is judged by, the choices of good and careless runs, the fight
// count.
#include <gtest/gtest.h>

#include "stage_construction/balance/GoalFightEstimate.h"
#include "stage_construction/balance/RunEstimate.h"
#include "stage_construction/balance/TowerEstimate.h"
#include "stage_construction/files/StageFileReader.h"
#include "stage_construction/stages/StageObject.h"

using namespace Assets::MainGame::InGame::Stages;
using Years = std::vector<std::int32_t>;

TEST(TowerEstimate, FollowsTheTowersGateAndRemovalRules) {
    TowerEstimate tower;
    tower.FloorGate(3.f);
    EXPECT_EQ(tower.Years(), Years({1, 1, 1, 1}));
    EXPECT_EQ(tower.Level(), 4);
    tower.LevelGate(5.f);
    tower.FloorGate(1.f);
    EXPECT_EQ(tower.Years(), Years({6, 6, 6, 6, 1}));
    tower.LevelGate(-10.f);
    EXPECT_EQ(tower.Years(), Years({1, 1, 1, 1, 1}));
    tower.LoseBottomFloors(2);
    EXPECT_EQ(tower.Level(), 3);
    // A floor gate never takes the level below 1: -5 at level 3 removes two floors.
    tower.FloorGate(-5.f);
    EXPECT_EQ(tower.Years().size(), 1u);
    EXPECT_EQ(tower.Level(), 1);
    EXPECT_FALSE(tower.Lost());
    tower.LoseBottomFloors(2);
    EXPECT_TRUE(tower.Lost());
    EXPECT_EQ(tower.Level(), 1);
}

TEST(RunEstimate, GoodTakesTheBetterGateAndMissesHazardsCarelessTheOpposite) {
    const auto stage = StageFileReader::Read(R"({
      "pieces": [{"kind": "road", "parts": [{"kind": "straight", "length": 100}]},
                 {"kind": "bonus", "level": 4, "enter": [{"kind": "straight", "length": 10}],
                  "right": [{"kind": "straight", "length": 30}], "left": [{"kind": "straight", "length": 30}]}],
      "objects": [
        {"kind": "gates", "piece": 0, "distance": 10, "left": {"type": "FLOOR", "value": 1}, "right": {"type": "FLOOR", "value": 3}},
        {"kind": "obstacle", "piece": 0, "distance": 30, "id": 1},
        {"kind": "gate", "piece": 0, "distance": 50, "type": "FLOOR", "value": -1},
        {"kind": "gate", "piece": 1, "route": "right", "distance": 40, "type": "LEVEL", "value": 50},
        {"kind": "gate", "piece": 1, "route": "left", "distance": 40, "type": "LEVEL", "value": 5}
      ],
      "goal": {}
    })",
                                             "estimate.json");
    const RunEstimate run(*stage->GetComponent<StageObject>());
    const auto strength = [](const TowerEstimate& tower) {
        double total = 0.0;
        for (std::int32_t years : tower.Years()) total += years;
        return total;
    };
    // +3, no obstacle, the lone -1 passed by: level 4 opens the bonus branch and its +50.
    EXPECT_EQ(run.Good(strength).Years(), Years({51, 51, 51, 51}));
    // +1 and the obstacle leave level 1: the ordinary branch, whose lone +5 a careless run misses.
    EXPECT_EQ(run.Careless(strength).Years(), Years({1}));
}

TEST(GoalFightEstimate, AddsUpTheHitsEachSoldierLandsWhileItStands) {
    const GoalFightEstimate fight([](std::int32_t years) { return years >= 20 ? 2 : 1; },
                                  {{10.f, 2.f}, {20.f, 4.f}}, 3);
    TowerEstimate tower;
    tower.FloorGate(1.f);
    tower.LevelGate(19.f);
    tower.FloorGate(1.f);
    // A stomp of 10: rank 1 falls to the first stomp, rank 2 takes two.
    const double oneStomp = GoalFightEstimate::HITS_PER_STOMP - GoalFightEstimate::HITS_LOST_ARRIVING;
    const double twoStomps = 2 * GoalFightEstimate::HITS_PER_STOMP - GoalFightEstimate::HITS_LOST_ARRIVING;
    const double rank1 = 2.0 * oneStomp;
    EXPECT_DOUBLE_EQ(fight.Damage(tower, 10.f), 3 * rank1 + 6 * 4.0 * twoStomps);
    // A stomp above every soldier's hit points fells each at once.
    EXPECT_DOUBLE_EQ(fight.Damage(tower, 25.f), 3 * rank1 + 6 * 4.0 * oneStomp);
    EXPECT_DOUBLE_EQ(fight.Damage(TowerEstimate(), 10.f), 3 * rank1);
}
