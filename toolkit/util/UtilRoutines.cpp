// Util's timed routines: calls spread over frames, delays, intervals and ticks.
#include <algorithm>
#include <stdexcept>

#include "platform/core/Time.h"
#include "toolkit/util/Util.h"

namespace {

Engine::Routine Tick(float time, float interval, std::function<void()> callback) {
    float elapsed = 0.f;
    while (elapsed < time) {
        callback();
        elapsed += interval;
        co_await Engine::WaitSeconds(interval);
    }
}

}  // namespace

Engine::Routine Util::PlayFuncAnimationCoroutine(AnimationFrameFunc animationFrameFunc, float animationTime) {
    if (animationTime <= 0.f) {
        animationFrameFunc(1.f);
        co_return;
    }
    float t = 0.f;
    for (;;) {
        const float r = std::clamp(t / animationTime, 0.f, 1.f);
        animationFrameFunc(r);
        if (r >= 1.f) co_return;
        t += Engine::Time::DeltaTime();
        co_await Engine::WaitEndOfFrame();
    }
}

Engine::Routine Util::ElapsedTimeCoroutine(float endTime, AnimationFrameFunc update) {
    float t = 0.f;
    for (;;) {
        t += Engine::Time::DeltaTime();
        // An end time of 0 or less is reached at once (t / 0 could be NaN while the game is paused).
        const float ratio = endTime > 0.f ? std::min(t / endTime, 1.f) : 1.f;
        update(ratio);
        co_await Engine::WaitEndOfFrame();
        if (ratio >= 1.f) co_return;
    }
}

Engine::Routine Util::SetTimeoutCoroutine(std::function<void()> func, float animationTime) {
    co_await Engine::WaitSeconds(animationTime);
    func();
}

Engine::Routine Util::SetIntervalCoroutine(float interval, std::function<void()> callback) {
    for (;;) {
        callback();
        co_await Engine::WaitSeconds(interval);
    }
}

Engine::Routine Util::TickCoroutine(float time, float interval, std::function<void()> callback) {
    // Checked here, not in the routine's body, so the caller sees the failure.
    if (time > 0.f && !(interval > 0.f)) {
        throw std::invalid_argument("TickCoroutine needs a positive interval");
    }
    return Tick(time, interval, std::move(callback));
}
