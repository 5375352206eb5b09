// The device services of this runtime, made on first use.
#include "platform/services/DeviceServices.h"

#include "platform/core/Runtime.h"
#include "platform/services/LocalAnalyticsAgent.h"
#include "platform/services/LocalAttributionAgent.h"
#include "platform/services/LocalNotificationAgent.h"
#include "platform/services/LocalReviewAgent.h"
#include "platform/services/LocalVibrator.h"
#include "platform/services/ScriptedAdAgent.h"
#include "platform/services/ScriptedAnalyticsAgent.h"

namespace Engine {

// Keeps one agent per device service for the current runtime and builds a default when an accessor
// finds its slot empty. Installing or setting an agent destroys the one it replaces, so references
// obtained earlier from an accessor must not be used afterwards.
DeviceServices& DeviceServices::Get() {
    return Runtime::Current().Service<DeviceServices>();
}

// Fills three slots only; attribution, review and vibrator still get their defaults on first use.
// Install before subscribing to ad events, since the Event members belong to the agent being
// replaced.
void DeviceServices::InstallDesktop(const std::filesystem::path& dataDir, HouseAdAgent::Mode adsMode) {
    _ads = std::make_unique<HouseAdAgent>(adsMode);
    _analytics = std::make_unique<LocalAnalyticsAgent>(dataDir);
    _notifications = std::make_unique<LocalNotificationAgent>(dataDir);
}

AdAgent& DeviceServices::Ads() {
    if (!_ads) _ads = std::make_unique<ScriptedAdAgent>();
    return *_ads;
}

AnalyticsAgent& DeviceServices::Analytics() {
    if (!_analytics) _analytics = std::make_unique<ScriptedAnalyticsAgent>();
    return *_analytics;
}

AttributionAgent& DeviceServices::Attribution() {
    if (!_attribution) _attribution = std::make_unique<LocalAttributionAgent>();
    return *_attribution;
}

ReviewAgent& DeviceServices::Review() {
    if (!_review) _review = std::make_unique<LocalReviewAgent>();
    return *_review;
}

NotificationAgent& DeviceServices::Notifications() {
    if (!_notifications) _notifications = std::make_unique<LocalNotificationAgent>();
    return *_notifications;
}

VibratorAgent& DeviceServices::Vibrator() {
    if (!_vibrator) _vibrator = std::make_unique<LocalVibrator>();
    return *_vibrator;
}

void DeviceServices::ReadInput() {
    // Tests the slots directly instead of calling Ads() or Review(), so a frame does not create an
    // agent nobody has asked for.
    if (_ads) _ads->Tick();
    if (_review) _review->Tick();
}

}  // namespace Engine
