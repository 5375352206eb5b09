// Advances the running timers.
#include "shell/time/TimerManager.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "shell/time/Timer.h"

namespace HXUL::Manager {

void TimerManager::AddTimer(Utils::Timer* timer) {
    if (timer != nullptr) _timers.push_back(timer);
}

void TimerManager::RemoveTimer(Utils::Timer* timer) {
    // Removal marks the slot, so a pass in progress is not disturbed; LateUpdate compacts.
    std::replace(_timers.begin(), _timers.end(), timer, static_cast<Utils::Timer*>(nullptr));
}

bool TimerManager::ContainsTimer(const Utils::Timer* timer) const {
    return timer != nullptr && std::find(_timers.begin(), _timers.end(), timer) != _timers.end();
}

void TimerManager::LateUpdate() {
    _deltaTime = Engine::Time::DeltaTime();
    // Timers added during the pass start with the next one.
    const std::size_t count = _timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Utils::Timer* timer = _timers[i]) timer->Update(_deltaTime);
    }
    std::erase(_timers, nullptr);
}

}  // namespace HXUL::Manager
