// The event sent whenever an interstitial has been shown.
#pragma once

#include "services/eventlog/LogEventBase.h"

namespace Assets::MainGame::LogEvents {

class LogINTEnd final : public HXUL::Scripts::Log::EventLog::LogEventBase {
  public:
    LogINTEnd() : LogEventBase(SendDay::Always, EventLogRepeatState::Every, true) {}

    std::string GenerateEventName() const override { return "ProtoTest_INTComp"; }
};

}  // namespace Assets::MainGame::LogEvents
