// One kind of analytics event: its name, parameters, own condition and whether it repeats.
#pragma once

#include <string>
#include <vector>

#include "platform/services/AnalyticsParameter.h"
#include "services/eventlog/EventLogRepeatState.h"

namespace HXUL::Scripts::Log::EventLog {

class ILogEvent {
  public:
    virtual ~ILogEvent() = default;

    virtual EventLogRepeatState SameLogRepeatState() const = 0;
    // Whether the day tag goes in front of the name.
    virtual bool UseDayPrefix() const = 0;
    virtual bool CanSend() const = 0;
    // The name without the day tag.
    virtual std::string GenerateEventName() const = 0;
    // Empty for an event without parameters.
    virtual std::vector<Engine::AnalyticsParameter> GetParameters() const = 0;
};

}  // namespace HXUL::Scripts::Log::EventLog
