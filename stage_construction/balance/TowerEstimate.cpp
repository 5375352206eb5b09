// A tower as a run leaves it, following the tower's gate and removal rules.
#include "stage_construction/balance/TowerEstimate.h"

#include <algorithm>

namespace Assets::MainGame::InGame::Stages {

// Keeps a tower's floors and the runner's level in step through gates and hits; the list runs top
// floor first, so gains and losses both happen at its end.
void TowerEstimate::FloorGate(float value) {
    // A loss is cut to stop at level 1: level 5 with -7 becomes -4, and at level 1 it becomes 0,
    // so no floor goes.
    if (static_cast<float>(_level) + value <= 0.f) value = 1.f - static_cast<float>(_level);
    if (value > 0.f) {
        const auto count = static_cast<std::int32_t>(value);
        _years.insert(_years.end(), static_cast<std::size_t>(count), 1);
        // Only the level is capped here; the list still gains the full count.
        _level = std::min(_level + count, LEVEL_MAX);
    } else {
        const auto count = static_cast<std::int32_t>(-value);
        _years.resize(_years.size() - std::min<std::size_t>(_years.size(), static_cast<std::size_t>(count)));
        _level = _level - count < 2 ? 1 : _level - count;
    }
}

void TowerEstimate::LevelGate(float value) {
    const auto change = static_cast<std::int32_t>(value);
    for (std::int32_t& years : _years) {
        years = change > 0 ? std::min(years + change, LEVEL_MAX) : (years + change < 2 ? 1 : years + change);
    }
}

// Unlike a floor gate, this can empty the list, which Lost reports, while the level stays at least
// 1.
void TowerEstimate::LoseBottomFloors(int count) {
    _years.resize(_years.size() - std::min<std::size_t>(_years.size(), static_cast<std::size_t>(count)));
    _level = _level - count < 2 ? 1 : _level - count;
}

}  // namespace Assets::MainGame::InGame::Stages
