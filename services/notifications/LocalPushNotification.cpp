// Local notifications through the device's notification service.
#include "services/notifications/LocalPushNotification.h"

#include "platform/services/DeviceServices.h"

namespace HXUL::Utils {

// Forwards channel registration, cancelling and timed notifications to the device's notification
// service, which each call looks up afresh, so nothing is kept here. The channel id links the
// calls: AddSchedule sends to the id it is given, and RegisterChannel defines that id with high
// importance.
void LocalPushNotification::RegisterChannel(const std::string& cannelId, const std::string& title,
                                            const std::string& description) {
    Engine::DeviceServices::Get().Notifications().RegisterNotificationChannel(
        {cannelId, title, description, Engine::NotificationAgent::Importance::High});
}

void LocalPushNotification::AllClear() {
    Engine::DeviceServices::Get().Notifications().CancelAllNotifications();
}

void LocalPushNotification::AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                                        int elapsedTime, const std::string& cannelId) {
    Engine::NotificationAgent::Notification notification;
    notification.title = title;
    notification.text = message;
    notification.smallIcon = SMALL_ICON;
    notification.largeIcon = LARGE_ICON;
    notification.number = badgeCount;
    // An absolute time fixed at this call: 3600 fires one hour from now.
    notification.fireTime = Engine::DateTime::Now().AddSeconds(elapsedTime);
    // Byte values scaled to the 0 to 1 range: 241 becomes about 0.945.
    notification.color = {241.f / 255.f, 71.f / 255.f, 53.f / 255.f, 1.f};
    Engine::DeviceServices::Get().Notifications().SendNotification(notification, cannelId);
}

}  // namespace HXUL::Utils
