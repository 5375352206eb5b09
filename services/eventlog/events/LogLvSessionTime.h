// The event for the play time spent at a level.
#pragma once

#include "services/eventlog/LogEventBase.h"

namespace Assets::MainGame::LogEvents {

// Reports seconds played as a parameter under a name that carries only the level, on any day and
// as often as it is sent.
class LogLvSessionTime final : public HXUL::Scripts::Log::EventLog::LogEventBase {
  public:
    LogLvSessionTime(int level, float seconds)
        : LogEventBase(SendDay::Always, EventLogRepeatState::Every, false),
          _level(level),
          _seconds(seconds) {}

    std::string GenerateEventName() const override {
        // Level 3 gives "Lv3_SessionTime_test"; with the seconds kept out, the sent list gains one
        // entry per level, not one per duration.
        return "Lv" + std::to_string(_level) + "_SessionTime_test";
    }
    std::vector<Engine::AnalyticsParameter> GetParameters() const override {
        return {{"Seconds", static_cast<double>(_seconds)}};
    }

  private:
    int _level;
    float _seconds;
};

}  // namespace Assets::MainGame::LogEvents
