// The install-day event for the first play.
#pragma once

#include "services/eventlog/LogEventBase.h"

namespace Assets::MainGame::LogEvents {

class Log0010FirstTapLv final : public HXUL::Scripts::Log::EventLog::LogEventBase {
  public:
    Log0010FirstTapLv() : LogEventBase(SendDay::Day0, EventLogRepeatState::Once, true) {}

    std::string GenerateEventName() const override { return "ProtoTest_1stPlay"; }
};

}  // namespace Assets::MainGame::LogEvents
