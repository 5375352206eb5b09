// Event logging by install day: day tags, day windows, once-only names and the stored sent list.
#include "services/eventlog/EventLogger.h"

#include <stdexcept>

#include "services/analytics/AnalyticsManager.h"

namespace HXUL::Scripts::Log::EventLog {

// Decides whether an event goes out, builds its final name and records it. Both SendLog overloads
// first test the day window against the play day fixed at construction, then put the day tag in
// front if asked, and meet in SendLogToAnalytics. There the sent list, loaded from the store at
// construction, blocks once-only names already in it; any other name is handed to
// AnalyticsManager, added to the list and saved.
EventLogger::EventLogger(std::string dayPrefix, std::string daySuffix)
    : EventLogger(std::move(dayPrefix), std::move(daySuffix), Engine::DateTime::Now) {}

EventLogger::EventLogger(std::string dayPrefix, std::string daySuffix,
                         const std::function<Engine::DateTime()>& localNow)
    : _playDayReader(localNow),
      _dayPrefix(std::move(dayPrefix)),
      _daySuffix(std::move(daySuffix)),
      _sentLogData(SentLogData::Load()) {}

// The window is the caller's argument; an event's own SendTiming() is not consulted here. Name and
// parameters are generated only after both conditions hold.
void EventLogger::SendLog(SendDay sendDay, const ILogEvent& logEvent) {
    if (!logEvent.CanSend() || !CanSendLogTiming(sendDay)) return;
    std::string name = logEvent.GenerateEventName();
    // The tag becomes part of the name that the once-only check compares. A tagged Once event in
    // Day1To7 is "Day1..." on day 1 and "Day2..." on day 2, so it can go out once on each of those
    // days.
    if (logEvent.UseDayPrefix()) name = GetDayString(sendDay) + name;
    const auto parameters = logEvent.GetParameters();
    SendLogToAnalytics(name, parameters, logEvent.SameLogRepeatState());
}

void EventLogger::SendLog(SendDay sendDay, std::string_view eventName,
                          std::span<const Engine::AnalyticsParameter> parameters, bool useDayPrefix,
                          EventLogRepeatState repeatState) {
    if (!CanSendLogTiming(sendDay)) return;
    std::string name(eventName);
    if (useDayPrefix) name = GetDayString(sendDay) + name;
    SendLogToAnalytics(name, parameters, repeatState);
}

// Both day windows use the actual count: on day 3, prefix "A_" and suffix "_" give "A_Day3_".
std::string EventLogger::GetDayString(SendDay sendDay) const {
    switch (sendDay) {
        case SendDay::Day0:
        case SendDay::Day1To7:
            return _dayPrefix + "Day" + std::to_string(PlayDayCount()) + _daySuffix;
        case SendDay::Always:
            return _dayPrefix + "ALL" + _daySuffix;
    }
    throw std::invalid_argument("sendDay: no such day window " + std::to_string(static_cast<int>(sendDay)));
}

// A negative count, from a clock set back before the first launch, fits neither day window, so
// only Always passes then.
bool EventLogger::CanSendLogTiming(SendDay sendDay) const {
    const int day = PlayDayCount();
    switch (sendDay) {
        case SendDay::Day0:
            return day == 0;
        case SendDay::Day1To7:
            return day >= 1 && day <= 7;
        case SendDay::Always:
            return true;
    }
    throw std::out_of_range("sendDay: no such day window " + std::to_string(static_cast<int>(sendDay)));
}

void EventLogger::SendLogToAnalytics(const std::string& eventName,
                                     std::span<const Engine::AnalyticsParameter> parameters,
                                     EventLogRepeatState repeatState) {
    // Every skips the lookup, so a listed name does not stop it.
    if (repeatState == EventLogRepeatState::Once && _sentLogData.Contains(eventName)) return;
    using HXUL::Manager::AnalyticsManager;
    if (parameters.empty())
        AnalyticsManager::SendLogEvent(eventName);
    else if (parameters.size() == 1)
        AnalyticsManager::SendLogEvent(eventName, parameters.front());
    else
        AnalyticsManager::SendLogEvents(eventName, parameters);
    // Every-time names are listed too (once); the whole list is rewritten on every send.
    _sentLogData.Add(eventName);
    _sentLogData.Save();
}

}  // namespace HXUL::Scripts::Log::EventLog
