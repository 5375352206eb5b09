// The device services of this runtime: advertisements, analytics, attribution, review, notifications and
// the vibrator, each replaceable (the desktop ones for the game, scripted ones in tests).
#pragma once

#include <filesystem>
#include <memory>
#include <type_traits>

#include "platform/core/RuntimeService.h"
#include "platform/services/AdAgent.h"
#include "platform/services/AnalyticsAgent.h"
#include "platform/services/AttributionAgent.h"
#include "platform/services/HouseAdAgent.h"
#include "platform/services/NotificationAgent.h"
#include "platform/services/ReviewAgent.h"
#include "platform/services/VibratorAgent.h"

namespace Engine {

// Until something is installed, each service is the recording one: scripted advertisements and
// analytics, and attribution, review, notifications and vibrator kept in memory.
class DeviceServices final : public RuntimeService {
  public:
    static constexpr ServiceSlot SLOT = ServiceSlot::Device;

    static DeviceServices& Get();

    // The game's services: house ads of the given mode, analytics into DATA_DIR/analytics.jsonl, the
    // notification schedule in DATA_DIR/notifications.json.
    void InstallDesktop(const std::filesystem::path& dataDir, HouseAdAgent::Mode adsMode);

    AdAgent& Ads();
    AnalyticsAgent& Analytics();
    AttributionAgent& Attribution();
    ReviewAgent& Review();
    NotificationAgent& Notifications();
    VibratorAgent& Vibrator();

    void SetAds(std::unique_ptr<AdAgent> agent) { _ads = std::move(agent); }
    void SetAnalytics(std::unique_ptr<AnalyticsAgent> agent) { _analytics = std::move(agent); }
    void SetAttribution(std::unique_ptr<AttributionAgent> agent) { _attribution = std::move(agent); }
    void SetReview(std::unique_ptr<ReviewAgent> agent) { _review = std::move(agent); }
    void SetNotifications(std::unique_ptr<NotificationAgent> agent) { _notifications = std::move(agent); }
    void SetVibrator(std::unique_ptr<VibratorAgent> agent) { _vibrator = std::move(agent); }

    // The installed service as its concrete type, or null when another type is installed.
    template <class T>
    T* As() {
        if constexpr (std::is_base_of_v<AdAgent, T>)
            return dynamic_cast<T*>(&Ads());
        else if constexpr (std::is_base_of_v<AnalyticsAgent, T>)
            return dynamic_cast<T*>(&Analytics());
        else if constexpr (std::is_base_of_v<AttributionAgent, T>)
            return dynamic_cast<T*>(&Attribution());
        else if constexpr (std::is_base_of_v<ReviewAgent, T>)
            return dynamic_cast<T*>(&Review());
        else if constexpr (std::is_base_of_v<NotificationAgent, T>)
            return dynamic_cast<T*>(&Notifications());
        else
            return dynamic_cast<T*>(&Vibrator());
    }

    // Services that keep time deliver what has become due, before the frame's hooks run.
    void ReadInput() override;

  private:
    std::unique_ptr<AdAgent> _ads;
    std::unique_ptr<AnalyticsAgent> _analytics;
    std::unique_ptr<AttributionAgent> _attribution;
    std::unique_ptr<ReviewAgent> _review;
    std::unique_ptr<NotificationAgent> _notifications;
    std::unique_ptr<VibratorAgent> _vibrator;
};

}  // namespace Engine
