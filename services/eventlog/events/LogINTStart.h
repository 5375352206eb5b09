// The event sent whenever an interstitial is requested.
#pragma once

#include "services/eventlog/LogEventBase.h"

namespace Assets::MainGame::LogEvents {

class LogINTStart final : public HXUL::Scripts::Log::EventLog::LogEventBase {
  public:
    LogINTStart() : LogEventBase(SendDay::Always, EventLogRepeatState::Every, true) {}

    std::string GenerateEventName() const override { return "ProtoTest_INTStart"; }
};

}  // namespace Assets::MainGame::LogEvents
