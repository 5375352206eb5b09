// The install-day splash event.
#pragma once

#include "services/eventlog/ILogEvent.h"
#include "services/eventlog/SendDay.h"

namespace Assets::MainGame::LogEvents {

class Log010Splash final : public HXUL::Scripts::Log::EventLog::ILogEvent {
  public:
    using SendDay = HXUL::Scripts::Log::EventLog::SendDay;
    using EventLogRepeatState = HXUL::Scripts::Log::EventLog::EventLogRepeatState;

    SendDay SendTiming() const { return SendDay::Day0; }
    EventLogRepeatState SameLogRepeatState() const override { return EventLogRepeatState::Once; }
    bool UseDayPrefix() const override { return true; }
    bool CanSend() const override { return true; }
    std::string GenerateEventName() const override { return "ProtoTest_Splash"; }
    std::vector<Engine::AnalyticsParameter> GetParameters() const override { return {}; }
};

}  // namespace Assets::MainGame::LogEvents
