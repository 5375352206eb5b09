// The event logger's keys in the key-value store.
#pragma once

#include <string_view>

namespace HXUL::Scripts::Log::EventLog {

struct EventLogPrefsKey {
    static constexpr std::string_view FirstAwakeTime = "EL_AwakeTime";
    // Reserved; nothing counts launches under it.
    static constexpr std::string_view AwakeAppCount = "EL_AwakeApp";
    static constexpr std::string_view SentLogData = "EL_SentLogs";
    // Where a damaged sent list is kept for a person to look at.
    static constexpr std::string_view DamagedSentLogData = "EL_SentLogs_Damaged";
};

}  // namespace HXUL::Scripts::Log::EventLog
