// The analytics bridge: service start-up after its dependency check, and event sends.
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/services/DeviceServices.h"
#include "platform/util/Guid.h"

namespace HXUL::Manager {
namespace {

// Characters, not bytes: a multi-byte character counts once.
std::size_t CharacterCount(std::string_view text) {
    // In UTF-8 each continuation byte has the top bits 10, so masking with 0xC0 and skipping 0x80
    // counts lead bytes only: "é" is C3 A9 and counts as 1.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// The optional parameter becomes a span of one or an empty span, so both cases use the same
// LogEvent call; the span only points at the caller's object.
void AnalyticsManager::SendLogEvent(std::string_view eventName, const std::optional<Parameter>& parameter) {
    if (!IsValidName(eventName)) return;
    auto& agent = Engine::DeviceServices::Get().Analytics();
    if (parameter)
        agent.LogEvent(eventName, std::span(&*parameter, 1));
    else
        agent.LogEvent(eventName, {});
}

void AnalyticsManager::SendLogEvents(std::string_view eventName, std::span<const Parameter> parameters) {
    if (!IsValidName(eventName)) return;
    Engine::DeviceServices::Get().Analytics().LogEvent(eventName, parameters);
}

// Shared gate of both senders: a rejected name costs one error line and the event is dropped
// without an exception. Exactly 40 characters pass, 41 do not.
bool AnalyticsManager::IsValidName(std::string_view eventName) {
    if (eventName.empty()) {
        Engine::Debug::LogError("SendLogEvent: eventName is null or empty.");
        return false;
    }
    if (CharacterCount(eventName) > MAX_EVENT_NAME_LENGTH) {
        Engine::Debug::LogError("SendLogEvent: eventName length error. Must be 40 characters or less.");
        return false;
    }
    return true;
}

void AnalyticsManager::Start() {
    // The check finishes on another thread; by the time it is back this manager may be gone.
    Engine::Handle<AnalyticsManager> self(this);
    Engine::DeviceServices::Get().Analytics().CheckDependencies([self](DependencyStatus status) {
        if (AnalyticsManager* manager = self.Get()) manager->OnDependencyChecked(status);
    });
}

void AnalyticsManager::OnDependencyChecked(DependencyStatus status) {
    // Stored before the test, so GetDependencyStatus() also reports the reason for a failed check,
    // while Initialized() stays false.
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        Engine::Debug::LogError(fmt::format("Could not resolve all analytics dependencies: {}",
                                            Engine::AnalyticsAgent::StatusName(status)));
        return;
    }
    auto& agent = Engine::DeviceServices::Get().Analytics();
    Engine::Debug::Log("Enabling data collection.");
    agent.SetAnalyticsCollectionEnabled(true);
    Engine::Debug::Log("Set user properties.");
    agent.SetUserProperty("sign_up_method", "Google");
    // The id is new each time this runs and nothing here stores it, so a later start sets a
    // different one.
    const std::string guid = Engine::Guid::NewGuid().ToString();
    Engine::Debug::Log("guid: " + guid);
    agent.SetUserId(guid);
    agent.SetSessionTimeoutDuration(SESSION_TIME_OUT);
    // Set last, so Initialized() turns true only after collection, user and session settings have
    // been handed over. The senders do not consult it.
    _initialized = true;
}

}  // namespace HXUL::Manager
