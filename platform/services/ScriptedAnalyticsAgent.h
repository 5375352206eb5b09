// An analytics service for tests: records every call; the dependency check ends when the test says so.
#pragma once

#include <optional>
#include <vector>

#include "platform/services/AnalyticsAgent.h"

namespace Engine {

class ScriptedAnalyticsAgent final : public AnalyticsAgent {
  public:
    struct LoggedEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        _pendingCheck = std::move(done);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        userProperties.emplace_back(name, value);
    }
    void SetUserId(std::string_view id) override { userId = id; }
    void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) override { sessionTimeout = timeout; }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }

    bool CheckPending() const { return static_cast<bool>(_pendingCheck); }
    // Runs the continuation of the check that is under way, as the service would on the main thread.
    void CompleteDependencyCheck(DependencyStatus status) {
        auto done = std::exchange(_pendingCheck, nullptr);
        if (done) done(status);
    }

    std::vector<LoggedEvent> events;
    std::optional<bool> collectionEnabled;
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::string userId;
    std::optional<std::chrono::milliseconds> sessionTimeout;

  private:
    std::function<void(DependencyStatus)> _pendingCheck;
};

}  // namespace Engine
