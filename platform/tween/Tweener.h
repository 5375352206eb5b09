// A tween of one value: from what the getter reads when it starts to an end value, through the setter.
#pragma once

#include <optional>
#include <stdexcept>
#include <type_traits>

#include "platform/math/Vector.h"
#include "platform/tween/TweenCore.h"

namespace Engine {

template <class T>
class Tweener final : public TweenCore {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // With an owner, the tween ends untouched once that object is gone.
    Tweener(Getter getter, Setter setter, T end, float duration, std::optional<Handle<GameObject>> owner)
        : TweenCore(Easing::DEFAULT),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _end(end),
          _duration(duration),
          _owner(std::move(owner)) {
        if (!(duration >= 0.f)) throw std::invalid_argument("a tween's duration must not be negative");
        if (!_getter || !_setter) throw std::invalid_argument("a tween needs a getter and a setter");
    }

    double Duration() const override { return _duration; }

  private:
    void Startup() override { _start = _getter(); }
    void Apply(float eased, bool) override { _setter(Interpolate(eased)); }
    bool TargetAlive() const override { return !_owner || !IsGone(*_owner); }

    T Interpolate(float t) const {
        if constexpr (std::is_same_v<T, Quaternion>) {
            return glm::slerp(_start, _end, t);
        } else {
            return _start + (_end - _start) * t;
        }
    }

    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    double _duration;
    std::optional<Handle<GameObject>> _owner;
};

}  // namespace Engine
