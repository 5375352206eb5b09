// The autoplay bot's run lines and their margin.
#include "app/autoplay/RunReport.h"

#include <cstdio>
#include <stdexcept>

namespace App {

namespace {

std::string Join(const RunReport::Counts& counts) {
    std::string text;
    for (int count : counts) text += (text.empty() ? "" : ",") + std::to_string(count);
    return text;
}

}  // namespace

double RunReport::Strength(const Counts& counts) const {
    if (_soldiers.size() < counts.size()) throw std::invalid_argument("RunReport: a soldier row per level");
    double strength = 0.0;
    for (std::size_t level = 0; level < counts.size(); ++level)
        strength += static_cast<double>(counts[level]) * _soldiers[level].hp * _soldiers[level].atk;
    return strength;
}

double RunReport::Margin(const Counts& atGoal, const Counts& unlaunched, float giantHp,
                         float giantHpMax) const {
    if (giantHp > 0.f) return giantHpMax > 0.f ? 1.0 - static_cast<double>(giantHp) / giantHpMax : 0.0;
    const double spent = Strength(atGoal) - Strength(unlaunched);
    return spent > 0.0 ? Strength(atGoal) / spent : 0.0;
}

std::string RunReport::GoalLine(int stage, int floors, const Counts& atGoal, float giantHpMax) const {
    char giant[32];
    std::snprintf(giant, sizeof giant, "%.1f", static_cast<double>(giantHpMax));
    return "autoplay goal: stage " + std::to_string(stage) + " floors " + std::to_string(floors) +
           " soldiers " + Join(atGoal) + " giant " + giant;
}

std::string RunReport::ResultLine(int stage, bool won, const Counts& atGoal, const Counts& unlaunched,
                                  float giantHp, float giantHpMax) const {
    char figures[96];
    std::snprintf(figures, sizeof figures, " giant %.1f/%.1f margin %.2f", static_cast<double>(giantHp),
                  static_cast<double>(giantHpMax), Margin(atGoal, unlaunched, giantHp, giantHpMax));
    return "autoplay result: stage " + std::to_string(stage) + (won ? " won" : " lost") + figures +
           " unlaunched " + Join(unlaunched);
}

}  // namespace App
