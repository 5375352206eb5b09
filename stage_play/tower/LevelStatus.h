// A level from 1 to 9999 with a change event: the runner's level and each floor's "years".
#pragma once

#include <cstdint>

#include "platform/core/Event.h"

namespace Assets::MainGame::InGame::FieldObjects {
class IChangeLevel;
}

namespace Assets::MainGame::InGame::Players {

class LevelStatus {
  public:
    static constexpr std::int32_t MinLevel = 1;
    // Listeners get the new level, then the change value of the operation.
    using LevelChanged = Engine::Event<void(std::int32_t, std::int32_t)>;

    explicit LevelStatus(std::int32_t level) : _nowLevel(level) {}

    std::int32_t NowLevel() const { return _nowLevel; }
    void SetNowLevel(std::int32_t level) { _nowLevel = level; }

    // Up to GameParams::LEVEL_MAX; the event carries n as asked.
    void Raise(std::int32_t level);
    // Never below MinLevel; the event carries -n as asked.
    void Drop(std::int32_t level);
    void RaiseTimes(std::int32_t times);
    void Divide(std::int32_t times);
    void ChangeLevel(FieldObjects::IChangeLevel& changeLevel);

    LevelChanged OnLevelChanged;

  private:
    void Changed(std::int32_t change);

    std::int32_t _nowLevel;
};

}  // namespace Assets::MainGame::InGame::Players
