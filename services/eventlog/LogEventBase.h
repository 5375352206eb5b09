// What most events share: the days they may be sent on, whether they repeat and the day tag, with no own
// condition and no parameters unless an event says otherwise.
#pragma once

#include "services/eventlog/ILogEvent.h"
#include "services/eventlog/SendDay.h"

namespace HXUL::Scripts::Log::EventLog {

class LogEventBase : public ILogEvent {
  public:
    using SendDay = EventLog::SendDay;
    using EventLogRepeatState = EventLog::EventLogRepeatState;

    SendDay SendTiming() const { return _sendTiming; }
    EventLogRepeatState SameLogRepeatState() const override { return _repeatState; }
    bool UseDayPrefix() const override { return _useDayPrefix; }
    bool CanSend() const override { return true; }
    std::vector<Engine::AnalyticsParameter> GetParameters() const override { return {}; }

  protected:
    LogEventBase(SendDay sendTiming, EventLogRepeatState repeatState, bool useDayPrefix)
        : _sendTiming(sendTiming), _repeatState(repeatState), _useDayPrefix(useDayPrefix) {}

  private:
    SendDay _sendTiming;
    EventLogRepeatState _repeatState;
    bool _useDayPrefix;
};

}  // namespace HXUL::Scripts::Log::EventLog
