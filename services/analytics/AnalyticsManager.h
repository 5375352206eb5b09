// The one door to the analytics service: starts it and hands it every event, within its name limit.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/services/AnalyticsAgent.h"
#include "platform/services/AnalyticsParameter.h"
#include "toolkit/behaviour/SingletonComponent.h"

namespace HXUL::Manager {

class AnalyticsManager : public HXUL::Behaviour::SingletonComponent<AnalyticsManager> {
  public:
    using Parameter = Engine::AnalyticsParameter;
    using DependencyStatus = Engine::AnalyticsAgent::DependencyStatus;

    static constexpr std::size_t MAX_EVENT_NAME_LENGTH = 40;
    static constexpr std::chrono::minutes SESSION_TIME_OUT{30};

    // Events go to the service whether or not it has been set up.
    static void SendLogEvent(std::string_view eventName,
                             const std::optional<Parameter>& parameter = std::nullopt);
    static void SendLogEvents(std::string_view eventName, std::span<const Parameter> parameters);

    bool Initialized() const { return _initialized; }
    DependencyStatus GetDependencyStatus() const { return dependencyStatus; }

  protected:
    void Start() override;

  private:
    static bool IsValidName(std::string_view eventName);
    void OnDependencyChecked(DependencyStatus status);

    bool _initialized = false;
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
};

}  // namespace HXUL::Manager
