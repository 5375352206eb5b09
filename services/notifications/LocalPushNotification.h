// Registers the game's notification channel and schedules or clears its local notifications.
#pragma once

#include <string>

namespace HXUL::Utils {

class LocalPushNotification {
  public:
    static constexpr const char* SMALL_ICON = "icon_small";
    static constexpr const char* LARGE_ICON = "icon_large";

    static void RegisterChannel(const std::string& cannelId, const std::string& title,
                                const std::string& description);
    // Every notification of the game, shown or scheduled.
    static void AllClear();
    // One notification elapsedTime seconds from now, showing badgeCount.
    static void AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                            int elapsedTime, const std::string& cannelId);
};

}  // namespace HXUL::Utils
