// A rough count of the damage a tower's soldiers deal the giant before the last of them falls.
//
// The model: soldiers are launched three of one level at a time, weakest first; the giant's stomp fells the
// three together, taking as many stomps as one of them has hit points for; between two stomps every soldier
// still standing hits once. Real fights differ (walking, timing, the stomp's reach); the estimate ranks
// towers and tells a clear win from a clear loss.
#pragma once

#include <cstdint>
#include <vector>

#include "stage_construction/balance/TowerEstimate.h"

namespace Assets::MainGame::InGame::Stages {

class GoalFightEstimate {
  public:
    static constexpr int LAUNCH_GROUP = 3;

    // Floor levels minYears..maxYears show the model of this rank (1 to 4).
    struct RankRow {
        std::int32_t minYears;
        std::int32_t maxYears;
        std::int32_t rank;
    };
    // Row rank - 1 serves soldiers of that rank.
    struct SoldierRow {
        float hp;
        float atk;
    };

    GoalFightEstimate(std::vector<RankRow> ranks, std::vector<SoldierRow> soldiers, int soldiersPerFloor);

    double Damage(const TowerEstimate& tower, float enemyAtk) const;
    std::int32_t RankOf(std::int32_t years) const;

  private:
    std::vector<RankRow> _ranks;
    std::vector<SoldierRow> _soldiers;
    int _soldiersPerFloor;
};

}  // namespace Assets::MainGame::InGame::Stages
