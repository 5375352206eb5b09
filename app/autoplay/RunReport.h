// What the autoplay bot writes to the debug log about each run: the tower it brings to the goal and how the
// goal fight ends, with the margin the balance report reads.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace App {

class RunReport {
  public:
    // Soldiers of levels 1 to 4: how many of each a tower brings, or leaves unlaunched.
    using Counts = std::array<int, 4>;
    struct SoldierRow {
        float hp;
        float atk;
    };

    explicit RunReport(std::vector<SoldierRow> soldiers) : _soldiers(std::move(soldiers)) {}

    // The tower's strength over the strength the giant took to fell: above 1 a win with that much to spare.
    // A soldier's strength is its hit points times its damage: how long it lasts times how hard it hits.
    // A lost fight gives the share of the giant's hit points taken; a tower lost on the road gives 0.
    double Margin(const Counts& atGoal, const Counts& unlaunched, float giantHp, float giantHpMax) const;

    // The lines, for one run.
    std::string GoalLine(int stage, int floors, const Counts& atGoal, float giantHpMax) const;
    std::string ResultLine(int stage, bool won, const Counts& atGoal, const Counts& unlaunched, float giantHp,
                           float giantHpMax) const;

  private:
    double Strength(const Counts& counts) const;

    std::vector<SoldierRow> _soldiers;
};

}  // namespace App
