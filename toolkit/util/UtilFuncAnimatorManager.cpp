// Plays frame functions one after another from a queue.
#include "toolkit/util/UtilFuncAnimatorManager.h"

// Plays timed frame functions in sequence on a component and keeps a snapshot of an object's
// transform, taken at construction. Queue and Delay only store steps; one of the Start forms sets
// them going, and PlaySteps then works through the queue until it is empty. Functions and
// durations sit in two parallel queues that must be pushed and popped together.
Util::FuncAnimatorManager::FuncAnimatorManager(Engine::Component& component, const Engine::GameObject& obj)
    : SingleCoroutineManager(component) {
    SaveDefaultInfo(obj);
}

// The given function plays ahead of any queued steps, which follow once it ends.
Util::FuncAnimatorManager& Util::FuncAnimatorManager::Start(AnimationFrameFunc animationFrameFunc,
                                                            float animationTime) {
    SingleCoroutineManager::Start(PlaySteps(std::move(animationFrameFunc), animationTime));
    return *this;
}

Util::FuncAnimatorManager& Util::FuncAnimatorManager::Start() {
    if (_funcQueue.empty()) return *this;
    // Moved out before the pop, which destroys the front element.
    AnimationFrameFunc func = std::move(_funcQueue.front());
    const float time = _timeQueue.front();
    _funcQueue.pop_front();
    _timeQueue.pop_front();
    return Start(std::move(func), time);
}

Util::FuncAnimatorManager& Util::FuncAnimatorManager::Queue(float animationTime,
                                                            AnimationFrameFunc animationFrameFunc) {
    _funcQueue.push_back(std::move(animationFrameFunc));
    _timeQueue.push_back(animationTime);
    return *this;
}

// A step that does nothing for its duration, holding back the steps queued after it.
Util::FuncAnimatorManager& Util::FuncAnimatorManager::Delay(float time) {
    return Queue(time, [](float) {});
}

void Util::FuncAnimatorManager::SaveDefaultInfo(const Engine::GameObject& obj) {
    const Engine::Transform& transform = obj.GetTransform();
    Info.position = transform.Position();
    Info.localPosition = transform.LocalPosition();
    Info.eulerAngles = transform.EulerAngles();
    Info.localEulerAngles = transform.LocalEulerAngles();
    Info.lossyScale = transform.LossyScale();
    Info.localScale = transform.LocalScale();
}

// Both parameters are taken by value, so they live in the coroutine's frame after Start has
// returned. The queues are reached through this, so the manager must outlive the running routine.
Engine::Routine Util::FuncAnimatorManager::PlaySteps(AnimationFrameFunc animationFrameFunc,
                                                     float animationTime) {
    // Each next step begins in the frame the previous one reached 1.
    for (;;) {
        co_await PlayFuncAnimationCoroutine(animationFrameFunc, animationTime);
        // Checked only after a step ends, so steps queued during playback still get their turn.
        if (_funcQueue.empty()) co_return;
        animationFrameFunc = std::move(_funcQueue.front());
        animationTime = _timeQueue.front();
        _funcQueue.pop_front();
        _timeQueue.pop_front();
    }
}
