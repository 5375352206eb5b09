// The event for the play time on stage 1 passing one of its thresholds.
#pragma once

#include <fmt/format.h>

#include "services/eventlog/ILogEvent.h"
#include "services/eventlog/SendDay.h"

namespace Assets::MainGame::LogEvents {

class LogSessionTime final : public HXUL::Scripts::Log::EventLog::ILogEvent {
  public:
    using SendDay = HXUL::Scripts::Log::EventLog::SendDay;
    using EventLogRepeatState = HXUL::Scripts::Log::EventLog::EventLogRepeatState;

    explicit LogSessionTime(float seconds) : _seconds(seconds) {}

    SendDay SendTiming() const { return SendDay::Always; }
    EventLogRepeatState SameLogRepeatState() const override { return EventLogRepeatState::Every; }
    bool UseDayPrefix() const override { return false; }
    bool CanSend() const override { return true; }
    // The seconds in their shortest decimal form: 30 reads "30", 1.5 reads "1.5".
    std::string GenerateEventName() const override { return fmt::format("ProtoTest_PlayTime_{}", _seconds); }
    std::vector<Engine::AnalyticsParameter> GetParameters() const override {
        return {{"Seconds", static_cast<double>(_seconds)}};
    }

  private:
    float _seconds;
};

}  // namespace Assets::MainGame::LogEvents
