// The install-day event for clearing a stage; only stages 1 to 20 are sent.
#pragma once

#include "services/eventlog/ILogEvent.h"
#include "services/eventlog/SendDay.h"

namespace Assets::MainGame::LogEvents {

class LogStageClear final : public HXUL::Scripts::Log::EventLog::ILogEvent {
  public:
    using SendDay = HXUL::Scripts::Log::EventLog::SendDay;
    using EventLogRepeatState = HXUL::Scripts::Log::EventLog::EventLogRepeatState;

    static constexpr int MIN_WAVE = 1;
    static constexpr int MAX_WAVE = 20;

    explicit LogStageClear(int wave) : _wave(wave) {}

    SendDay SendTiming() const { return SendDay::Day0; }
    EventLogRepeatState SameLogRepeatState() const override { return EventLogRepeatState::Once; }
    bool UseDayPrefix() const override { return true; }
    bool CanSend() const override { return _wave >= MIN_WAVE && _wave <= MAX_WAVE; }
    std::string GenerateEventName() const override { return "ProtoTest_StageClear_" + std::to_string(_wave); }
    std::vector<Engine::AnalyticsParameter> GetParameters() const override { return {}; }

  private:
    int _wave;
};

}  // namespace Assets::MainGame::LogEvents
