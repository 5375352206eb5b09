// The install-day event for the roulette being shown, by session count and level.
#pragma once

#include <fmt/format.h>

#include "services/eventlog/LogEventBase.h"
#include "services/sessions/SessionCounter.h"

namespace Assets::MainGame::LogEvents {

class Log0020DisplayRoulette final : public HXUL::Scripts::Log::EventLog::LogEventBase {
  public:
    Log0020DisplayRoulette(const HXUL::Util::Sessions::SessionCounter& sessionCounter, int level)
        : LogEventBase(SendDay::Day0, EventLogRepeatState::Once, true),
          _allSessionCount(sessionCounter.AllSessionCount()),
          _level(level) {}

    // "P05_0020_Lv1_displayRoulette_test" for the fifth session at level 1.
    std::string GenerateEventName() const override {
        return fmt::format("P{:02}_{}Lv{}_displayRoulette_test", _allSessionCount, LevelTag(), _level);
    }

  private:
    std::string_view LevelTag() const {
        switch (_level) {
            case 1:
                return "0020_";
            case 2:
                return "0050_";
            case 3:
                return "0080_";
            default:
                return "";
        }
    }

    int _allSessionCount;
    int _level;
};

}  // namespace Assets::MainGame::LogEvents
