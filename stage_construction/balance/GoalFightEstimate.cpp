// A rough count of the damage a tower's soldiers deal the giant.
#include "stage_construction/balance/GoalFightEstimate.h"

#include <algorithm>
#include <cmath>

namespace Assets::MainGame::InGame::Stages {

GoalFightEstimate::GoalFightEstimate(RankOf rankOf, std::vector<SoldierRow> soldiers, int soldiersPerFloor)
    : _rankOf(std::move(rankOf)), _soldiers(std::move(soldiers)), _soldiersPerFloor(soldiersPerFloor) {}

double GoalFightEstimate::Damage(const TowerEstimate& tower, float enemyAtk) const {
    std::vector<int> soldiersOfRank(_soldiers.size(), 0);
    for (std::int32_t years : tower.Years()) {
        soldiersOfRank.at(static_cast<std::size_t>(_rankOf(years) - 1)) += _soldiersPerFloor;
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
