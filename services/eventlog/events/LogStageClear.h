// The install-day event for clearing a stage; only stages 1 to 20 are sent.
#pragma once

#include "services/eventlog/LogEventBase.h"

namespace Assets::MainGame::LogEvents {

class LogStageClear final : public HXUL::Scripts::Log::EventLog::LogEventBase {
  public:
    static constexpr int MIN_WAVE = 1;
    static constexpr int MAX_WAVE = 20;

    explicit LogStageClear(int wave)
        : LogEventBase(SendDay::Day0, EventLogRepeatState::Once, true), _wave(wave) {}

    bool CanSend() const override { return _wave >= MIN_WAVE && _wave <= MAX_WAVE; }
    std::string GenerateEventName() const override { return "ProtoTest_StageClear_" + std::to_string(_wave); }

  private:
    int _wave;
};

}  // namespace Assets::MainGame::LogEvents
