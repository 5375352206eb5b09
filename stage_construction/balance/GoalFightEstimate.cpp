// A rough count of the damage a tower's soldiers deal the giant.
#include "stage_construction/balance/GoalFightEstimate.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Assets::MainGame::InGame::Stages {

GoalFightEstimate::GoalFightEstimate(std::vector<RankRow> ranks, std::vector<SoldierRow> soldiers,
                                     int soldiersPerFloor)
    : _ranks(std::move(ranks)), _soldiers(std::move(soldiers)), _soldiersPerFloor(soldiersPerFloor) {
    if (_ranks.empty()) throw std::invalid_argument("the fight estimate needs at least one rank row");
}

std::int32_t GoalFightEstimate::RankOf(std::int32_t years) const {
    for (const RankRow& row : _ranks) {
        if (years >= row.minYears && years <= row.maxYears)
            return row.rank != 0 ? row.rank : _ranks.back().rank;
    }
    return _ranks.back().rank;
}

double GoalFightEstimate::Damage(const TowerEstimate& tower, float enemyAtk) const {
    std::vector<int> soldiersOfRank(_soldiers.size(), 0);
    for (std::int32_t years : tower.Years()) {
        soldiersOfRank.at(static_cast<std::size_t>(RankOf(years) - 1)) += _soldiersPerFloor;
    }
    double damage = 0.0;
    double stomps = 0.0;
    for (std::size_t rank = 0; rank < _soldiers.size(); ++rank) {
        const SoldierRow& soldier = _soldiers[rank];
        const double stompsPerGroup = std::max(1.0, std::ceil(static_cast<double>(soldier.hp) / enemyAtk));
        for (int left = soldiersOfRank[rank]; left > 0; left -= LAUNCH_GROUP) {
            stomps += stompsPerGroup;
            damage += static_cast<double>(soldier.atk) * std::min(left, LAUNCH_GROUP) * stomps;
        }
    }
    return damage;
}

}  // namespace Assets::MainGame::InGame::Stages
