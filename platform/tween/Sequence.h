// A handle to a sequence of tweens: Sequence seq = Tween::Sequence();
// seq.Append(a).Join(b).AppendInterval(1); Items are added before it first plays; a tween placed in a
// sequence is played and ended by it.
#pragma once

#include <functional>

#include "platform/tween/TweenHandle.h"

namespace Engine {

class Tween;
class SequenceCore;

class Sequence : public TweenHandle<Sequence> {
  public:
    // A handle to no sequence.
    Sequence() = default;

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the start of the tween added last, running alongside it.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    // Before everything placed so far, which moves back by the tween's length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    // The same sequence as a plain tween handle, to keep or to nest in another sequence.
    operator Tween() const;

  private:
    friend class Tween;
    explicit Sequence(std::weak_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}
    std::shared_ptr<SequenceCore> Open() const;
};

}  // namespace Engine
