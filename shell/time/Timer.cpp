// A count-down timer.
#include "shell/time/Timer.h"

#include <algorithm>

#include "shell/time/TimeManager.h"
#include "shell/time/TimerManager.h"

namespace HXUL::Utils {

Timer::Timer() {
    // Stop is the first end action, so the timer has left the manager before later actions run,
    // and one of them may call Start to add it afresh.
    _timerEndEvent.push_back(std::make_shared<std::function<void()>>([this] { Stop(); }));
}

Timer::~Timer() {
    Stop();
}

void Timer::Start() {
    Manager::TimerManager* manager = Manager::TimerManager::Inst();
    // The check keeps a timer to one slot; with two, each frame would be subtracted twice. Without
    // a manager nothing starts.
    if (manager != nullptr && !manager->ContainsTimer(this)) manager->AddTimer(this);
}

void Timer::Stop() {
    if (Manager::TimerManager* manager = Manager::TimerManager::Inst()) manager->RemoveTimer(this);
}

// Runs the actions on each call made with no time left, not just on the first.
bool Timer::CheckEndEvent() {
    if (Params.Time > 0.f) return false;
    RunEndEvents();
    return true;
}

// Unlike SetLeft, this neither clamps the time nor runs the end actions, even for 0 or less.
void Timer::SetTime(float time, std::int64_t timeStamp) {
    Params.Time = time;
    Params.OriginTime = time;
    Params.TimeStamp = timeStamp;
}

void Timer::SetLeft(float time, std::int64_t timeStamp) {
    Params.Time = std::max(time, 0.f);
    // The origin is the time left at TimeStamp, which UpdateTimeStamp counts from, so the two
    // change together.
    Params.OriginTime = Params.Time;
    Params.TimeStamp = timeStamp;
    if (Params.Time <= 0.f) RunEndEvents();
}

void Timer::AddTime(float time, std::int64_t timeStamp) {
    SetLeft(Params.Time + time, timeStamp);
}

void Timer::SubTime(float time, std::int64_t timeStamp) {
    SetLeft(Params.Time - time, timeStamp);
}

void Timer::UpdateTimeStamp(std::int64_t timeStamp) {
    const Manager::TimeManager* clock = Manager::TimeManager::Inst();
    if (clock == nullptr) return;
    const auto elapsed = static_cast<float>(clock->GetElapsedTimeSeconds(Params.TimeStamp));
    // Counts from the origin, not from the frames seen: origin 60, stamp 1000 and trusted time
    // 1025 leave 35. The new stamp should be that same moment, or the next call counts some
    // seconds twice or misses them.
    SetLeft(Params.OriginTime - elapsed, timeStamp);
}

Timer::EndAction Timer::AddTimerEndEvent(std::function<void()> action) {
    _timerEndEvent.push_back(std::make_shared<std::function<void()>>(std::move(action)));
    return _timerEndEvent.back();
}

void Timer::RemoveTimerEndEvent(const EndAction& action) {
    std::erase(_timerEndEvent, action);
}

void Timer::Update(float dt) {
    // A timer that has already run out is skipped, so its actions run once, on the frame that
    // crosses zero.
    if (Params.Time <= 0.f) return;
    Params.Time -= dt;
    if (Params.Time <= 0.f) RunEndEvents();
}

void Timer::RunEndEvents() {
    // An action may add or remove actions: run the ones there were when the time ran out.
    const std::vector<EndAction> actions = _timerEndEvent;
    // The copied pointers keep each action alive while it runs; one removed by an earlier action
    // still runs this time.
    for (const EndAction& action : actions) (*action)();
}

}  // namespace HXUL::Utils
