// The timeouts of one runtime.
#include "toolkit/util/UtilTimeoutStore.h"

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

Util::TimeoutStore& Util::TimeoutStore::Current() {
    return Engine::Runtime::Current().Service<TimeoutStore>();
}

void Util::TimeoutStore::Add(std::function<void()> callback, float time, bool isTimeScale) {
    _timeoutList.push_back({_timeoutIDCounter, time, std::move(callback), 0.f, isTimeScale});
    _timeoutIDCounter += 1.f;
}

void Util::TimeoutStore::RunFrame() {
    if (_lastFrame == Engine::Time::FrameCount()) return;
    _lastFrame = Engine::Time::FrameCount();
    std::vector<std::size_t> done;
    // Timeouts added by a callback wait for the next frame.
    const std::size_t count = _timeoutList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timeout& timeout = _timeoutList[i];
        // The unscaled frame time is the scaled one divided by the scale, and stays right at scale 0.
        timeout.elapsedTime +=
            timeout.isTimeScale ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
        if (timeout.timeoutTime < timeout.elapsedTime) {
            done.push_back(i);
            // Moved out: the callback may add timeouts, which can move the list.
            std::function<void()> callback = std::move(timeout.callback);
            if (callback) callback();
        }
    }
    for (auto at = done.rbegin(); at != done.rend(); ++at) {
        _timeoutList.erase(_timeoutList.begin() + static_cast<std::ptrdiff_t>(*at));
    }
}
