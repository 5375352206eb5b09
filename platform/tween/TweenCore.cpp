// The timeline of one tween or sequence.
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

// Carries a playhead through the delay and the loops. Goto splits a position into a loop and a
// time, Phase makes that a progress, and Show eases it for Apply, which the derived class
// supplies. Advance and, for a tween that ends, Complete work through Goto. When the object is
// gone, Goto marks the root as killed, so a sequence and what it holds stop together; the mark is
// checked again after steps that may run callbacks.
void TweenCore::SetDelay(float seconds) {
    if (seconds < 0.f) throw std::invalid_argument("a tween's delay must not be negative");
    if (_parent != nullptr)
        throw std::logic_error("a tween inside a sequence keeps the timing it joined with");
    _delay = seconds;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (loops == 0 || loops < INFINITE_LOOPS) {
        throw std::invalid_argument("a tween loops a positive number of times, or -1 for endless");
    }
    if (_parent != nullptr)
        throw std::logic_error("a tween inside a sequence keeps the timing it joined with");
    _loops = loops;
    _loopType = type;
}

double TweenCore::FullDuration() const {
    if (HasInfiniteLoops()) return INFINITE_DURATION;
    // The delay counts once: 0.5 seconds of delay and 3 loops of 2 seconds make 6.5.
    return _delay + Duration() * _loops;
}

TweenCore& TweenCore::Root() {
    TweenCore* tween = this;
    while (tween->_parent != nullptr) tween = tween->_parent;
    return *tween;
}

void TweenCore::Advance(double seconds) {
    if (_killed || _complete) return;
    // A tween not yet placed goes on even with 0 seconds, so it still gets its first placement.
    if (_placed && seconds <= 0.0) {
        // Frozen time: nothing moves, but a tween whose object is gone still ends.
        if (!Alive()) _killed = true;
        return;
    }
    Goto(_position + seconds, true);
}

void TweenCore::Complete() {
    if (_killed || _complete) return;
    if (!HasInfiniteLoops()) {
        Goto(FullDuration(), true);
        return;
    }
    TweenCore& root = Root();
    if (!Alive()) {
        root._killed = true;
        return;
    }
    _placed = true;
    if (!_started) {
        _started = true;
        Startup();
    }
    if (root._killed) return;
    // With no end to jump to, an endless tween shows the end of its current loop. With a delay of
    // 0.5, loops of 2 seconds and position 5.5, that is the end of loop 2.
    Show(Phase(Split(std::max(0.0, _position - _delay)).loop, Duration()), true);
    if (root._killed) return;
    _complete = true;
    Fire(_onComplete);
}

void TweenCore::Goto(double position, bool callbacks) {
    TweenCore& root = Root();
    if (!Alive()) {
        root._killed = true;
        return;
    }
    const double previous = _position;
    _position = std::clamp(position, 0.0, FullDuration());
    _placed = true;
    double played = _position - _delay;
    if (played < 0.0) {
        // Still in the delay: a tween that never started leaves its target alone, while one
        // rewound to here shows its start.
        if (!_started) return;
        played = 0.0;
    }
    if (!_started) {
        _started = true;
        Startup();
        if (root._killed) return;
    }
    const LoopPoint from = Split(std::max(0.0, previous - _delay));
    const LoopPoint to = Split(played);
    // Loops passed over entirely are not played: with 1 second loops, going from 0.9 to 3.2 shows
    // the end of loop 0, the start of loop 3 and then 0.2 of it.
    if (to.loop > from.loop) {
        // Finish the loop being left, then jump to where the new one begins.
        Show(Phase(from.loop, Duration()), callbacks);
        if (root._killed) return;
        // Silent, as this only repositions; in a restarting sequence it arms the callbacks for the
        // new loop.
        Show(Phase(to.loop, 0.0), false);
    }
    float phase = Phase(to.loop, to.time);
    // A tween without length has no time within its loop to tell that it was rewound, so a
    // backward move picks the start here.
    if (Duration() <= 0.0 && _position < previous) phase = 0.f;
    Show(phase, callbacks);
    if (root._killed) return;
    if (_position < FullDuration()) {
        // A rewound tween may finish again, as it must each time its sequence repeats.
        _complete = false;
        if (callbacks) Fire(_onUpdate);
        return;
    }
    if (_complete) return;
    _complete = true;
    if (!callbacks) return;
    Fire(_onUpdate);
    if (!root._killed) Fire(_onComplete);
}

bool TweenCore::IsGone(const Handle<GameObject>& object) {
    const GameObject* alive = object.Get();
    if (alive == nullptr) return true;
    for (const Transform* at = &alive->GetTransform(); at != nullptr; at = at->Parent()) {
        if (at->GetGameObject().IsDestroying()) return true;
    }
    return false;
}

TweenCore::LoopPoint TweenCore::Split(double played) const {
    const double duration = Duration();
    if (duration <= 0.0) return {HasInfiniteLoops() ? 0 : _loops - 1, 0.0};
    // The exact end belongs to the last loop: 3 loops of 2 seconds at 6 give loop 2 at time 2, not
    // loop 3 at time 0.
    if (!HasInfiniteLoops() && played >= duration * _loops) return {_loops - 1, duration};
    auto loop = static_cast<std::int64_t>(std::floor(played / duration));
    if (!HasInfiniteLoops()) loop = std::min<std::int64_t>(loop, _loops - 1);
    return {loop, played - static_cast<double>(loop) * duration};
}

float TweenCore::Phase(std::int64_t loop, double time) const {
    const double duration = Duration();
    const float phase = duration > 0.0 ? static_cast<float>(std::clamp(time / duration, 0.0, 1.0)) : 1.f;
    // Odd yoyo loops are mirrored: in loop 1, a quarter of the way gives 0.75.
    return _loopType == LoopType::Yoyo && loop % 2 == 1 ? 1.f - phase : phase;
}

void TweenCore::Show(float phase, bool callbacks) {
    Apply(Easing::Evaluate(_ease, phase), callbacks);
}

bool TweenCore::Alive() const {
    return (!_linked || !IsGone(_link)) && TargetAlive();
}

void TweenCore::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    // A copy, so the callback may replace itself while it runs.
    const std::function<void()> call = callback;
    call();
}

}  // namespace Engine
