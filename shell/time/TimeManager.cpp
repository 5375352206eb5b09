// The trusted clock.
#include "shell/time/TimeManager.h"

#include "platform/core/Time.h"
#include "shell/prefs/SaveLoadManager.h"

namespace HXUL::Manager {

void TimeManager::Awake() {
    // A component that CheckInstance turns down must not register the condition. The lambda looks
    // the instance up on each call, so it holds no pointer to this one.
    if (!CheckInstance()) return;
    SaveLoadManager::SetStartCondition([] { return Inst() != nullptr && Inst()->Initialized(); });
}

void TimeManager::OnDestroy() {
    // Only the current instance withdraws the condition; a duplicate being destroyed leaves it in
    // place.
    if (Inst() == this) SaveLoadManager::SetStartCondition(nullptr);
    SingletonComponent::OnDestroy();
}

void TimeManager::Update() {
    _elapsedTimeSecond += Engine::Time::DeltaTime();
}

void TimeManager::SetStartTimeUnix(std::int64_t seconds) {
    // The time is set before the flag, so whoever sees Initialized finds a valid time.
    SetCurrentTimeUnix(seconds);
    _initialized = true;
}

void TimeManager::SetCurrentTimeUnix(std::int64_t seconds) {
    _currentTimeUnix = seconds;
    _startTimeUnix = seconds;
    // The getters add the elapsed time to the base, so it restarts with each new base; otherwise
    // 30 counted seconds would turn a new 200 into 230.
    _elapsedTimeSecond = 0.f;
}

Engine::DateTime TimeManager::GetDateTime() const {
    return Engine::DateTime::FromUnixSecondsUtc(GetCurrentTimeUnix());
}

int TimeManager::GetPassDays(const Engine::DateTime& dateTime) const {
    return Engine::DateTime::DaysBetween(dateTime, GetDateTime());
}

int TimeManager::GetPassDays(std::int64_t timestamp) const {
    return GetPassDays(Engine::DateTime::FromUnixSecondsUtc(timestamp));
}

Engine::Routine TimeManager::InitWaitAsync() {
    co_await Engine::WaitUntil([] { return Inst() != nullptr && Inst()->Initialized(); });
}

}  // namespace HXUL::Manager
