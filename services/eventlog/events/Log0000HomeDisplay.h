// The install-day event for the home screen being shown.
#pragma once

#include "services/eventlog/LogEventBase.h"

namespace Assets::MainGame::LogEvents {

class Log0000HomeDisplay final : public HXUL::Scripts::Log::EventLog::LogEventBase {
  public:
    Log0000HomeDisplay() : LogEventBase(SendDay::Day0, EventLogRepeatState::Once, true) {}

    std::string GenerateEventName() const override { return "ProtoTest_HomeDisplay"; }
};

}  // namespace Assets::MainGame::LogEvents
