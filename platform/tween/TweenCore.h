// The timeline of one tween or sequence: delay, loops, easing, link, callbacks and its playhead.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/tween/Easing.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

class SequenceCore;

class TweenCore {
  public:
    static constexpr int INFINITE_LOOPS = -1;
    static constexpr double INFINITE_DURATION = std::numeric_limits<double>::infinity();

    explicit TweenCore(Ease ease) : _ease(ease) {}
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    void SetEase(Ease ease) { _ease = ease; }
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetLink(GameObject& object) {
        _link = &object;
        _linked = true;
    }
    void SetTarget(const void* target) { _target = target; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    void SetOnUpdate(std::function<void()> callback) { _onUpdate = std::move(callback); }

    bool UsesUnscaledTime() const { return _unscaledTime; }
    bool IsKilled() const { return _killed; }
    bool IsComplete() const { return _complete; }
    bool IsNested() const { return _parent != nullptr; }
    // Whether the playhead has been placed at least once; a placed tween can no longer join a sequence.
    bool IsPlaced() const { return _placed; }
    bool HasInfiniteLoops() const { return _loops == INFINITE_LOOPS; }
    // One loop.
    virtual double Duration() const = 0;
    // Delay and every loop.
    double FullDuration() const;
    // Whether this tween, or one inside it, was made for target.
    virtual bool Touches(const void* target) const { return target != nullptr && _target == target; }

    // A top-level tween's frame: seconds of its clock pass.
    void Advance(double seconds);
    // Jumps to the end, firing what the jump passes and the end callback; an endless tween ends its loop.
    void Complete();
    // Stops for good without touching the targets again.
    void Kill() { _killed = true; }
    TweenCore& Root();

  protected:
    friend class SequenceCore;

    // Places the playhead at position (delay included); callbacks fire only when playing forward.
    void Goto(double position, bool callbacks);
    // Once, when the playhead first passes the delay: read the start values.
    virtual void Startup() = 0;
    // Shows the eased progress of the current loop (0 start, 1 end).
    virtual void Apply(float eased, bool callbacks) = 0;
    // False once the object the tween animates is gone.
    virtual bool TargetAlive() const { return true; }
    // Null, destroyed, or waiting for its destroy at the end of this frame.
    static bool IsGone(const Handle<GameObject>& object);

  private:
    struct LoopPoint {
        std::int64_t loop;
        double time;
    };
    LoopPoint Split(double played) const;
    // Progress within a loop, yoyo loops running backward.
    float Phase(std::int64_t loop, double time) const;
    void Show(float phase, bool callbacks);
    bool Alive() const;
    void Fire(const std::function<void()>& callback);

    Ease _ease;
    double _delay = 0.0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Handle<GameObject> _link;
    bool _linked = false;
    const void* _target = nullptr;
    bool _unscaledTime = false;
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;

    TweenCore* _parent = nullptr;
    double _position = 0.0;
    bool _placed = false;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
};

}  // namespace Engine
