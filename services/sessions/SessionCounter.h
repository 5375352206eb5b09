// Counts launches of the main game, in total and for today's calendar date, in the key-value store.
#pragma once

#include <functional>
#include <string_view>

#include "platform/util/DateTime.h"

namespace HXUL::Util::Sessions {

class SessionCounter {
  public:
    struct PrefsKeys {
        static constexpr std::string_view AllSessionCount = "SC_Session";
        static constexpr std::string_view TodaySessionCount = "SC_DaySession";
        static constexpr std::string_view LastBootYear = "SC_lastYear";
        static constexpr std::string_view LastBootMonth = "SC_lastMonth";
        static constexpr std::string_view LastBootDay = "SC_lastDay";
    };

    // Counts this launch, dated by the device's local clock, and flushes the store.
    SessionCounter();
    explicit SessionCounter(const std::function<Engine::DateTime()>& localNow);

    int AllSessionCount() const { return _allSessionCount; }
    int TodaySessionCount() const { return _todaySessionCount; }

  private:
    int _allSessionCount = 0;
    int _todaySessionCount = 0;
};

}  // namespace HXUL::Util::Sessions
