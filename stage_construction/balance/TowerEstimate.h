// A tower as the gates, obstacles and bombs of a run leave it: floor levels ("years") and the runner's level.
#pragma once

#include <cstdint>
#include <vector>

namespace Assets::MainGame::InGame::Stages {

class TowerEstimate {
  public:
    static constexpr std::int32_t LEVEL_MAX = 9999;

    // A fresh run: one floor of level 1.
    TowerEstimate() : _years{1} {}
    // A tower as it stands: floor levels top floor first, and the runner's level.
    TowerEstimate(std::vector<std::int32_t> years, std::int32_t level)
        : _years(std::move(years)), _level(level) {}

    // A floor gate: floors added at the bottom at level 1, or taken from it; never below level 1.
    void FloorGate(float value);
    // A level gate: every floor's level raised or lowered.
    void LevelGate(float value);
    // Floors knocked out (an obstacle touching one, a bomb blowing two away).
    void LoseBottomFloors(int count);

    // Floor levels, top floor first.
    const std::vector<std::int32_t>& Years() const { return _years; }
    std::int32_t Level() const { return _level; }
    bool Lost() const { return _years.empty(); }

  private:
    std::vector<std::int32_t> _years;
    std::int32_t _level = 1;
};

}  // namespace Assets::MainGame::InGame::Stages
