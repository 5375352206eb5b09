// The event for the play time spent at a level.
#pragma once

#include "services/eventlog/ILogEvent.h"
#include "services/eventlog/SendDay.h"

namespace Assets::MainGame::LogEvents {

class LogLvSessionTime final : public HXUL::Scripts::Log::EventLog::ILogEvent {
  public:
    using SendDay = HXUL::Scripts::Log::EventLog::SendDay;
    using EventLogRepeatState = HXUL::Scripts::Log::EventLog::EventLogRepeatState;

    LogLvSessionTime(int level, float seconds) : _level(level), _seconds(seconds) {}

    SendDay SendTiming() const { return SendDay::Always; }
    EventLogRepeatState SameLogRepeatState() const override { return EventLogRepeatState::Every; }
    bool UseDayPrefix() const override { return false; }
    bool CanSend() const override { return true; }
    std::string GenerateEventName() const override {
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
