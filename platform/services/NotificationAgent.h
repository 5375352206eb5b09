// The local-notification service as the game sees it: channels, scheduling and clearing.
#pragma once

#include <string>
#include <string_view>

#include "platform/math/Vector.h"
#include "platform/util/DateTime.h"

namespace Engine {

class NotificationAgent {
  public:
    enum class Importance { None, Low, Default, High };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        int number = 0;
        // Local wall-clock time.
        DateTime fireTime;
        Color color;
    };

    virtual ~NotificationAgent() = default;
    virtual void RegisterNotificationChannel(const Channel& channel) = 0;
    // Every notification of the application, shown or scheduled.
    virtual void CancelAllNotifications() = 0;
    // The new notification's identifier.
    virtual int SendNotification(const Notification& notification, std::string_view channelId) = 0;
};

}  // namespace Engine
