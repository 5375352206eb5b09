// A level holder with a change event.
#include "stage_play/tower/LevelStatus.h"

#include <algorithm>
#include <cmath>

#include "stage_play/settings/GameParams.h"
#include "stage_play/tower/IChangeLevel.h"

namespace Assets::MainGame::InGame::Players {

namespace {

// Changes a level by adding, multiplying, dividing or applying a field object's rule, then reports
// the outcome to listeners. Each operation stores the new level before it calls Changed, so a
// listener that reads NowLevel already sees it.
std::int32_t AtLeastMin(std::int32_t level) {
    return level < LevelStatus::MinLevel + 1 ? LevelStatus::MinLevel : level;
}

}  // namespace

void LevelStatus::Raise(std::int32_t level) {
    _nowLevel = std::min(_nowLevel + level, GameParams::LEVEL_MAX);
    Changed(level);
}

void LevelStatus::Drop(std::int32_t level) {
    _nowLevel = AtLeastMin(_nowLevel - level);
    Changed(-level);
}

void LevelStatus::RaiseTimes(std::int32_t times) {
    _nowLevel *= times;
    // Recovers the old level from the product: 5 times 3 gives 15, and 15 - 15 / 3 reports a
    // change of 10. Zero is handled apart because it cannot be a divisor.
    Changed(times == 0 ? _nowLevel : _nowLevel - _nowLevel / times);
}

void LevelStatus::Divide(std::int32_t times) {
    _nowLevel = times == 0 ? 0 : _nowLevel / times;
    Changed(_nowLevel - times * _nowLevel);
}

void LevelStatus::ChangeLevel(FieldObjects::IChangeLevel& changeLevel) {
    const std::int32_t old = _nowLevel;
    // Fractions round up before the minimum applies: 2.1 becomes 3, while -3.5 becomes 1.
    _nowLevel = AtLeastMin(static_cast<std::int32_t>(std::ceil(changeLevel.CalcLevel(old))));
    Changed(_nowLevel - old);
}

void LevelStatus::Changed(std::int32_t change) {
    if (!OnLevelChanged.Empty()) OnLevelChanged.Invoke(_nowLevel, change);
}

}  // namespace Assets::MainGame::InGame::Players
