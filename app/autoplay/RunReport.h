// What the autoplay bot writes to the debug log about each run: the tower it brings to the goal and how the
// goal fight ends, with the margin the balance report reads.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace App {

class RunReport {
  public:
    // Soldiers of levels 1 to 4: how many of each a tower brings, or leaves unlaunched.
    using Counts = std::array<int, 4>;
    // The damage one soldier of a level (1 to 4) is worth against this run's giant.
    using Worth = std::function<double(int level)>;

    explicit RunReport(Worth worth) : _worth(std::move(worth)) {}

    // The worth of the soldiers the tower brought over the worth of those the giant felled before it fell:
    // above 1 a win with that much to spare (at least one soldier counts as lost). A lost fight gives the
    // share of the giant's hit points taken, a tower lost on the road 0.
    double Margin(const Counts& atGoal, const Counts& unlaunched, const Counts& standing, float giantHp,
                  float giantHpMax) const;

    // The lines, for one run; the goal line adds what the soldiers are worth over the giant's hit points.
    std::string GoalLine(int stage, int floors, const Counts& atGoal, float giantHpMax) const;
    std::string ResultLine(int stage, bool won, const Counts& atGoal, const Counts& unlaunched,
                           const Counts& standing, float giantHp, float giantHpMax) const;

  private:
    double WorthOf(const Counts& counts) const;

    Worth _worth;
};

}  // namespace App
