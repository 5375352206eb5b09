// The analytics service as the game sees it: a dependency check, user settings and events.
#pragma once

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/services/AnalyticsParameter.h"

namespace Engine {

class AnalyticsAgent {
  public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdating,
        UnavailableUpdaterequired,
        UnavailableOther,
    };
    static std::string_view StatusName(DependencyStatus status);

    virtual ~AnalyticsAgent() = default;

    // Completes elsewhere; done runs on the main thread with the result.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace Engine
