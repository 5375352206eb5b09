// A rough count of the damage a tower's soldiers deal the giant.
#include "stage_construction/balance/GoalFightEstimate.h"

#include <algorithm>
#include <cmath>

namespace Assets::MainGame::InGame::Stages {

GoalFightEstimate::GoalFightEstimate(RankOf rankOf, std::vector<SoldierRow> soldiers, int soldiersPerFloor)
    : _rankOf(std::move(rankOf)), _soldiers(std::move(soldiers)), _soldiersPerFloor(soldiersPerFloor) {}

double GoalFightEstimate::SoldierDamage(int rank, float enemyAtk) const {
    // Ranks count from 1 and rows from 0; at() throws for a rank without a row.
    const SoldierRow& soldier = _soldiers.at(static_cast<std::size_t>(rank - 1));
    // A part stomp counts as a whole one: 100 hit points against 30 take 4 stomps, so 2.2 * 4 -
    // 1.5 = 7.3 hits. The minimum of one stomp leaves 0.7 hits, which keeps the count above zero.
    const double stomps = std::max(1.0, std::ceil(static_cast<double>(soldier.hp) / enemyAtk));
    return static_cast<double>(soldier.atk) * (HITS_PER_STOMP * stomps - HITS_LOST_ARRIVING);
}

double GoalFightEstimate::Damage(const TowerEstimate& tower, float enemyAtk) const {
    double damage = 0.0;
    // Each entry counts as one floor with a full set of soldiers; a tower with no entries deals 0.
    for (std::int32_t years : tower.Years())
        damage += _soldiersPerFloor * SoldierDamage(_rankOf(years), enemyAtk);
    return damage;
}

}  // namespace Assets::MainGame::InGame::Stages
