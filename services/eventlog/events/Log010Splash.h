// The install-day splash event.
#pragma once

#include "services/eventlog/LogEventBase.h"

namespace Assets::MainGame::LogEvents {

// Supplies a fixed name that goes out once, on day 0 only, with the logger's Day0 tag in front.
class Log010Splash final : public HXUL::Scripts::Log::EventLog::LogEventBase {
  public:
    Log010Splash() : LogEventBase(SendDay::Day0, EventLogRepeatState::Once, true) {}

    std::string GenerateEventName() const override { return "ProtoTest_Splash"; }
};

}  // namespace Assets::MainGame::LogEvents
