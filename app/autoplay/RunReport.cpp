// The autoplay bot's run lines and their margin.
#include "app/autoplay/RunReport.h"

#include <algorithm>
#include <cstdio>

namespace App {

namespace {

std::string Join(const RunReport::Counts& counts) {
    std::string text;
    // The empty test leaves out the comma before the first count, so {3, 0, 1, 0} becomes
    // "3,0,1,0". Zeros are kept, which fixes each level's position.
    for (int count : counts) text += (text.empty() ? "" : ",") + std::to_string(count);
    return text;
}

}  // namespace

double RunReport::WorthOf(const Counts& counts) const {
    double worth = 0.0;
    // Index 0 holds level 1, hence the added one. Levels without soldiers are not priced.
    for (std::size_t level = 0; level < counts.size(); ++level)
        if (counts[level] > 0) worth += counts[level] * _worth(static_cast<int>(level) + 1);
    return worth;
}

double RunReport::Margin(const Counts& atGoal, const Counts& unlaunched, const Counts& standing,
                         float giantHp, float giantHpMax) const {
    // Hit points left mean a lost fight: 30 of 120 remaining gives 0.75. A maximum of zero gives 0
    // instead of a division by zero.
    if (giantHp > 0.f) return giantHpMax > 0.f ? 1.0 - static_cast<double>(giantHp) / giantHpMax : 0.0;
    double leastLost = 0.0;
    for (std::size_t level = 0; level < atGoal.size(); ++level) {
        const double one = _worth(static_cast<int>(level) + 1);
        // Finds the cheapest level from which at least one soldier was launched. Zero stands for
        // "none found yet".
        if (atGoal[level] > unlaunched[level] && (leastLost == 0.0 || one < leastLost)) leastLost = one;
    }
    // At a worth of 10 each, 6 brought, 2 unlaunched and 1 standing make 60 - 20 - 10 = 30 lost, a
    // margin of 2. Had all 4 launched soldiers survived, the loss would be 0, so the cheapest
    // one's 10 is used and the margin is 6.
    const double lost = std::max(WorthOf(atGoal) - WorthOf(unlaunched) - WorthOf(standing), leastLost);
    // Nothing launched leaves no loss to divide by, and the margin is then 0.
    return lost > 0.0 ? WorthOf(atGoal) / lost : 0.0;
}

std::string RunReport::GoalLine(int stage, int floors, const Counts& atGoal, float giantHpMax) const {
    char giant[64];
    // The ratio is guarded because the maximum may be zero. Here the worth covers the whole tower,
    // before anything is launched.
    std::snprintf(giant, sizeof giant, " giant %.1f worth %.2f", static_cast<double>(giantHpMax),
                  giantHpMax > 0.f ? WorthOf(atGoal) / giantHpMax : 0.0);
    return "autoplay goal: stage " + std::to_string(stage) + " floors " + std::to_string(floors) +
           " soldiers " + Join(atGoal) + giant;
}

std::string RunReport::ResultLine(int stage, bool won, const Counts& atGoal, const Counts& unlaunched,
                                  const Counts& standing, float giantHp, float giantHpMax) const {
    char figures[96];
    // The size argument makes snprintf cut an overlong text to fit the buffer. The counts are
    // appended as strings below, outside that limit.
    std::snprintf(figures, sizeof figures, " giant %.1f/%.1f margin %.2f", static_cast<double>(giantHp),
                  static_cast<double>(giantHpMax), Margin(atGoal, unlaunched, standing, giantHp, giantHpMax));
    return "autoplay result: stage " + std::to_string(stage) + (won ? " won" : " lost") + figures +
           " unlaunched " + Join(unlaunched) + " standing " + Join(standing);
}

}  // namespace App
