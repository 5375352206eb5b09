// The day-template logger's queue and its hand-over to the analytics bridge.
#include "services/log/LogBase.h"

#include "services/analytics/AnalyticsManager.h"

namespace HXUL::Log {

using HXUL::Manager::AnalyticsManager;

bool LogBase::AnalyticsReady() {
    const AnalyticsManager* manager = AnalyticsManager::Inst();
    return manager != nullptr && manager->Initialized();
}

void LogBase::Start() {
    StartRoutine(FlushWhenReady());
}

void LogBase::OnDestroy() {
    if (_inst.Get() == this) _inst = nullptr;
}

Engine::Routine LogBase::FlushWhenReady() {
    co_await Engine::WaitUntil(AnalyticsReady);
    FlushQueue();
}

void LogBase::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
    if (!AnalyticsReady()) {
        _logEventQueue.push_back(name);
        _logParamQueue.push_back(std::move(parameters));
        return;
    }
    Send(name, parameters);
    FlushQueue();
}

void LogBase::FlushQueue() {
    // Taken out first: a send that raises another event must not change the list being walked.
    const auto names = std::exchange(_logEventQueue, {});
    const auto parameters = std::exchange(_logParamQueue, {});
    for (std::size_t i = 0; i < names.size(); ++i) Send(names[i], parameters[i]);
}

void LogBase::Send(const std::string& name, const std::vector<Parameter>& parameters) {
    if (parameters.empty())
        AnalyticsManager::SendLogEvent(name);
    else if (parameters.size() == 1)
        AnalyticsManager::SendLogEvent(name, parameters.front());
    else
        AnalyticsManager::SendLogEvents(name, parameters);
}

}  // namespace HXUL::Log
