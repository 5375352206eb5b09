// The install-day event for the roulette being shown, by session count and level.
#pragma once

#include <fmt/format.h>

#include "services/eventlog/ILogEvent.h"
#include "services/eventlog/SendDay.h"
#include "services/sessions/SessionCounter.h"

namespace Assets::MainGame::LogEvents {

class Log0020DisplayRoulette final : public HXUL::Scripts::Log::EventLog::ILogEvent {
  public:
    using SendDay = HXUL::Scripts::Log::EventLog::SendDay;
    using EventLogRepeatState = HXUL::Scripts::Log::EventLog::EventLogRepeatState;

    Log0020DisplayRoulette(const HXUL::Util::Sessions::SessionCounter& sessionCounter, int level)
        : _allSessionCount(sessionCounter.AllSessionCount()), _level(level) {}

    SendDay SendTiming() const { return SendDay::Day0; }
    EventLogRepeatState SameLogRepeatState() const override { return EventLogRepeatState::Once; }
    bool UseDayPrefix() const override { return true; }
    bool CanSend() const override { return true; }
    // "P05_0020_Lv1_displayRoulette_test" for the fifth session at level 1.
    std::string GenerateEventName() const override {
        return fmt::format("P{:02}_{}Lv{}_displayRoulette_test", _allSessionCount, LevelTag(), _level);
    }
    std::vector<Engine::AnalyticsParameter> GetParameters() const override { return {}; }

  private:
    std::string_view LevelTag() const {
        switch (_level) {
            case 1:
                return "0020_";
            case 2:
                return "0050_";
            case 3:
                return "0080_";
            default:
                return "";
        }
    }

    int _allSessionCount;
    int _level;
};

}  // namespace Assets::MainGame::LogEvents
