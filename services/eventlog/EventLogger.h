// Turns game moments into analytics events named by the player's day: sends only inside an event's day
// window and never sends a once-only name twice on this device.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/services/AnalyticsParameter.h"
#include "platform/util/DateTime.h"
#include "services/eventlog/EventLogRepeatState.h"
#include "services/eventlog/ILogEvent.h"
#include "services/eventlog/PlayDayReader.h"
#include "services/eventlog/SendDay.h"
#include "services/eventlog/SentLogData.h"

namespace HXUL::Scripts::Log::EventLog {

class EventLogger {
  public:
    // Empty prefix or suffix: none. The play day is fixed now, by the device's local clock.
    EventLogger(std::string dayPrefix, std::string daySuffix);
    EventLogger(std::string dayPrefix, std::string daySuffix,
                const std::function<Engine::DateTime()>& localNow);

    void SendLog(SendDay sendDay, const ILogEvent& logEvent);
    // Without an event object, so without its own condition.
    void SendLog(SendDay sendDay, std::string_view eventName,
                 std::span<const Engine::AnalyticsParameter> parameters, bool useDayPrefix,
                 EventLogRepeatState repeatState);

    int PlayDayCount() const { return _playDayReader.PlayDayCount(); }
    const SentLogData& GetSentLogData() const { return _sentLogData; }
    // The tag in front of a name: prefix + "Day<count>" or "ALL" + suffix. Throws std::invalid_argument for a
    // window that does not exist.
    std::string GetDayString(SendDay sendDay) const;
    // Throws std::out_of_range for a window that does not exist.
    bool CanSendLogTiming(SendDay sendDay) const;

  private:
    void SendLogToAnalytics(const std::string& eventName,
                            std::span<const Engine::AnalyticsParameter> parameters,
                            EventLogRepeatState repeatState);

    PlayDayReader _playDayReader;
    std::string _dayPrefix;
    std::string _daySuffix;
    SentLogData _sentLogData;
};

}  // namespace HXUL::Scripts::Log::EventLog
