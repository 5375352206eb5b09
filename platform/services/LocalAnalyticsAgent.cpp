// The desktop analytics service: a dependency check off the main thread, events into the JSON-lines sink.
#include "platform/services/LocalAnalyticsAgent.h"

#include <fstream>

#include "platform/core/MainThreadQueue.h"

namespace Engine {

// Sends events straight to the sink on the calling thread, while the check of its file runs on a
// worker thread and hands its result back through the main thread's queue.
LocalAnalyticsAgent::LocalAnalyticsAgent(const std::filesystem::path& dataDir)
    : _sink(dataDir / JsonLinesAnalyticsSink::FILE_NAME) {}

LocalAnalyticsAgent::~LocalAnalyticsAgent() = default;

void LocalAnalyticsAgent::CheckDependencies(std::function<void(DependencyStatus)> done) {
    // One check runs at a time; a second call blocks until the first has posted its result.
    if (_check.joinable()) _check.join();
    // The worker gets its own copy of the path and touches no member.
    _check = std::jthread([file = _sink.File(), done = std::move(done)]() mutable {
        // Opening for append creates a missing file but leaves existing content alone.
        const bool writable = std::ofstream(file, std::ios::app).good();
        const DependencyStatus status =
            writable ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
        MainThreadQueue::Post([done = std::move(done), status] { done(status); });
    });
}

void LocalAnalyticsAgent::SetUserProperty(std::string_view name, std::string_view value) {
    // Setting a name again replaces its value.
    _userProperties.insert_or_assign(std::string(name), std::string(value));
}

void LocalAnalyticsAgent::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    _sink.Write(name, parameters);
}

}  // namespace Engine
