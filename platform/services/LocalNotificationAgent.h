// The desktop local-notification service: keeps channels and the schedule, in DATA_DIR/notifications.json
// when it has a data directory, so the schedule survives the process and can be listed.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/services/NotificationAgent.h"

namespace Engine {

class LocalNotificationAgent final : public NotificationAgent {
  public:
    static constexpr std::string_view FILE_NAME = "notifications.json";

    struct Scheduled {
        int id;
        std::string channelId;
        Notification notification;
    };

    // Kept in memory only.
    LocalNotificationAgent() = default;
    // Reads the kept schedule; a damaged file is set aside (one error line) and the schedule starts empty.
    explicit LocalNotificationAgent(const std::filesystem::path& dataDir);

    void RegisterNotificationChannel(const Channel& channel) override;
    void CancelAllNotifications() override;
    int SendNotification(const Notification& notification, std::string_view channelId) override;

    const std::vector<Channel>& Channels() const { return _channels; }
    // In the order they were sent.
    const std::vector<Scheduled>& List() const { return _scheduled; }

  private:
    void Load();
    void Save() const;

    std::optional<std::filesystem::path> _file;
    std::vector<Channel> _channels;
    std::vector<Scheduled> _scheduled;
    int _nextId = 1;
};

}  // namespace Engine
