// A rough count of the damage a tower's soldiers deal the giant before the last of them falls.
//
// The model, fitted to real fights of the autoplay bot (launch groups of three sent strongest first, two at
// the giant at a time; with three at a time, as the bot now plays, a fight is won reliably once the count
// reaches about 1.2 times the giant's hit points): a soldier lasts as many stomps as its hit points take,
// and hits about twice a stomp while it stands, less the hits it loses arriving and turning to the giant.
// Soldiers add up: the giant fells one group after another whatever their number, so a tower's damage is
// the sum of its soldiers'.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "stage_construction/balance/TowerEstimate.h"

namespace Assets::MainGame::InGame::Stages {

class GoalFightEstimate {
  public:
    static constexpr int LAUNCH_GROUP = 3;
    // Hits a soldier lands per stomp it takes to fell, and the hits lost arriving.
    static constexpr double HITS_PER_STOMP = 2.2;
    static constexpr double HITS_LOST_ARRIVING = 1.5;

    // The model rank (1 to 4) a floor of the given level shows.
    using RankOf = std::function<std::int32_t(std::int32_t years)>;
    // Row rank - 1 serves soldiers of that rank.
    struct SoldierRow {
        float hp;
        float atk;
    };

    GoalFightEstimate(RankOf rankOf, std::vector<SoldierRow> soldiers, int soldiersPerFloor);

    double Damage(const TowerEstimate& tower, float enemyAtk) const;
    // What one soldier of a rank (1 to 4) deals against a giant of that stomp.
    double SoldierDamage(int rank, float enemyAtk) const;

  private:
    RankOf _rankOf;
    std::vector<SoldierRow> _soldiers;
    int _soldiersPerFloor;
};

}  // namespace Assets::MainGame::InGame::Stages
