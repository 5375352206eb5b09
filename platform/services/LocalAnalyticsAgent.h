// The desktop analytics service: every event goes to DATA_DIR/analytics.jsonl; settings are kept in memory.
#pragma once

#include <filesystem>
#include <map>
#include <thread>

#include "platform/services/AnalyticsAgent.h"
#include "platform/services/JsonLinesAnalyticsSink.h"

namespace Engine {

// Keeps the analytics settings as plain values that can be read back, and passes events to a sink
// it owns. Setters only store; none of them writes to the file. The dependency check is the one
// operation that uses another thread, and its result arrives later through the callback, so
// callers must not expect it on return.
class LocalAnalyticsAgent final : public AnalyticsAgent {
  public:
    explicit LocalAnalyticsAgent(const std::filesystem::path& dataDir);
    ~LocalAnalyticsAgent() override;

    // On a worker thread: whether the sink's file can be opened for appending.
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collectionEnabled = enabled; }
    void SetUserProperty(std::string_view name, std::string_view value) override;
    // The view is copied, so the caller's text need not outlive the call.
    void SetUserId(std::string_view id) override { _userId = id; }
    void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) override { _sessionTimeout = timeout; }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

    bool CollectionEnabled() const { return _collectionEnabled; }
    const std::string& UserId() const { return _userId; }
    // The transparent comparison lets a lookup use a string_view without building a string.
    const std::map<std::string, std::string, std::less<>>& UserProperties() const { return _userProperties; }
    std::chrono::milliseconds SessionTimeout() const { return _sessionTimeout; }
    const JsonLinesAnalyticsSink& Sink() const { return _sink; }

  private:
    JsonLinesAnalyticsSink _sink;
    bool _collectionEnabled = false;
    std::string _userId;
    std::map<std::string, std::string, std::less<>> _userProperties;
    std::chrono::milliseconds _sessionTimeout{0};
    // Joins when destroyed, so the destructor waits for a running check. Being declared last, it
    // goes first, before the other members.
    std::jthread _check;
};

}  // namespace Engine
