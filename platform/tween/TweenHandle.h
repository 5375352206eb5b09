// What every tween handle can do: chainable settings, callbacks and kill. A handle is weak: once its
// tween has ended, settings do nothing and IsActive() is false.
#pragma once

#include <functional>
#include <memory>

#include "platform/tween/TweenCore.h"

namespace Engine {

template <class Self>
class TweenHandle {
  public:
    Self& SetEase(Ease ease);
    Self& SetDelay(float seconds);
    // loops > 0, or -1 for endless (not inside a sequence).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The tween ends, without callbacks, when object is destroyed.
    Self& SetLink(GameObject& object);
    // What Tween::KillAll(target) finds it by; a transform tween's target is its transform.
    Self& SetTarget(const void* target);
    // Plays by real time, so a time scale of 0 does not stop it.
    Self& SetUnscaledTime(bool unscaled = true);
    // Once, when it reaches its end (also when killed with complete).
    Self& OnComplete(std::function<void()> callback);
    // Every frame it moves, after the values are set.
    Self& OnUpdate(std::function<void()> callback);

    // With complete, jumps to the end first, setting the end values and calling OnComplete.
    void Kill(bool complete = false);
    // Still playing or waiting for its delay.
    bool IsActive() const;

  protected:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : _core(std::move(core)) {}
    std::shared_ptr<TweenCore> Core() const { return _core.lock(); }

  private:
    Self& Me() { return static_cast<Self&>(*this); }
    std::weak_ptr<TweenCore> _core;
};

}  // namespace Engine
