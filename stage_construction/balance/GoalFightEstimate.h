// A rough count of the damage a tower's soldiers deal the giant before the last of them falls.
//
// The model: soldiers are launched three of one level at a time, weakest first; the giant's stomp fells the
// three together, taking as many stomps as one of them has hit points for; between two stomps every soldier
// still standing hits once. Real fights differ (walking, timing, the stomp's reach); the estimate ranks
// towers and tells a clear win from a clear loss.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "stage_construction/balance/TowerEstimate.h"

namespace Assets::MainGame::InGame::Stages {

class GoalFightEstimate {
  public:
    static constexpr int LAUNCH_GROUP = 3;

    // The model rank (1 to 4) a floor of the given level shows.
    using RankOf = std::function<std::int32_t(std::int32_t years)>;
    // Row rank - 1 serves soldiers of that rank.
    struct SoldierRow {
        float hp;
        float atk;
    };

    GoalFightEstimate(RankOf rankOf, std::vector<SoldierRow> soldiers, int soldiersPerFloor);

    double Damage(const TowerEstimate& tower, float enemyAtk) const;

  private:
    RankOf _rankOf;
    std::vector<SoldierRow> _soldiers;
    int _soldiersPerFloor;
};

}  // namespace Assets::MainGame::InGame::Stages
