// The install-day event for a step of the main game's loading, by percent.
#pragma once

#include <stdexcept>

#include "services/eventlog/LogEventBase.h"

namespace Assets::MainGame::LogEvents {

class Log020GameLoading final : public HXUL::Scripts::Log::EventLog::LogEventBase {
  public:
    // Throws std::invalid_argument for a percent outside 0 to 100.
    explicit Log020GameLoading(int percent)
        : LogEventBase(SendDay::Day0, EventLogRepeatState::Once, true), _percent(percent) {
        if (percent < 0 || percent > 100) {
            throw std::invalid_argument("percent: " + std::to_string(percent) + " is outside 0 to 100");
        }
    }

    std::string GenerateEventName() const override {
        return "ProtoTest_GameLoading_" + std::to_string(_percent);
    }

  private:
    int _percent;
};

}  // namespace Assets::MainGame::LogEvents
