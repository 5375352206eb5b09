// The event for the play time on stage 1 passing one of its thresholds.
#pragma once

#include <fmt/format.h>

#include "services/eventlog/LogEventBase.h"

namespace Assets::MainGame::LogEvents {

class LogSessionTime final : public HXUL::Scripts::Log::EventLog::LogEventBase {
  public:
    explicit LogSessionTime(float seconds)
        : LogEventBase(SendDay::Always, EventLogRepeatState::Every, false), _seconds(seconds) {}

    // The seconds in their shortest decimal form: 30 reads "30", 1.5 reads "1.5".
    std::string GenerateEventName() const override { return fmt::format("ProtoTest_PlayTime_{}", _seconds); }
    std::vector<Engine::AnalyticsParameter> GetParameters() const override {
        return {{"Seconds", static_cast<double>(_seconds)}};
    }

  private:
    float _seconds;
};

}  // namespace Assets::MainGame::LogEvents
