// A scene's event logger: the first instance makes one logger with the prefix and suffix the scene gives.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "services/eventlog/EventLogger.h"
#include "toolkit/behaviour/SingletonComponent.h"

namespace HXUL::Scripts::Log::EventLog {

class EventLoggerBehaviour : public HXUL::Behaviour::SingletonComponent<EventLoggerBehaviour> {
  public:
    EventLoggerBehaviour(std::string dayPrefix, std::string daySuffix)
        : _dayPrefix(std::move(dayPrefix)), _daySuffix(std::move(daySuffix)) {}

    // Throws std::logic_error on a duplicate, which made no logger.
    EventLogger& GetEventLogger() {
        if (!_eventLogger) throw std::logic_error("EventLoggerBehaviour: this duplicate has no logger");
        return *_eventLogger;
    }

  protected:
    void Awake() override {
        if (CheckInstance()) _eventLogger.emplace(_dayPrefix, _daySuffix);
    }

  private:
    std::string _dayPrefix;
    std::string _daySuffix;
    std::optional<EventLogger> _eventLogger;
};

}  // namespace HXUL::Scripts::Log::EventLog
