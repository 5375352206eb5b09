// The install-day event for a step of the main game's loading, by percent.
#pragma once

#include <stdexcept>

#include "services/eventlog/ILogEvent.h"
#include "services/eventlog/SendDay.h"

namespace Assets::MainGame::LogEvents {

class Log020GameLoading final : public HXUL::Scripts::Log::EventLog::ILogEvent {
  public:
    using SendDay = HXUL::Scripts::Log::EventLog::SendDay;
    using EventLogRepeatState = HXUL::Scripts::Log::EventLog::EventLogRepeatState;

    // Throws std::invalid_argument for a percent outside 0 to 100.
    explicit Log020GameLoading(int percent) : _percent(percent) {
        if (percent < 0 || percent > 100) {
            throw std::invalid_argument("percent: " + std::to_string(percent) + " is outside 0 to 100");
        }
    }

    SendDay SendTiming() const { return SendDay::Day0; }
    EventLogRepeatState SameLogRepeatState() const override { return EventLogRepeatState::Once; }
    bool UseDayPrefix() const override { return true; }
    bool CanSend() const override { return true; }
    std::string GenerateEventName() const override {
        return "ProtoTest_GameLoading_" + std::to_string(_percent);
    }
    std::vector<Engine::AnalyticsParameter> GetParameters() const override { return {}; }

  private:
    int _percent;
};

}  // namespace Assets::MainGame::LogEvents
