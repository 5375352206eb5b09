// A handle to a sequence of tweens.
#include "platform/tween/Sequence.h"

#include <stdexcept>

#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tween.h"

namespace Engine {

// Forwards each building call to the shared SequenceCore and returns the handle itself, so calls
// can be chained. Open guards them all, while the timing rules and the refusal of a null tween are
// left to the core.
Sequence& Sequence::Append(const Tween& tween) {
    Open()->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Open()->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Open()->Insert(at, tween.Core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    Open()->Prepend(tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Open()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    Open()->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Open()->AppendCallback(std::move(callback));
    return *this;
}

Sequence::operator Tween() const {
    return Tween(Core());
}

// The cast is unchecked and relies on this handle having been made for a SequenceCore, as
// Tween::Sequence does. A null result means there is no timeline left to change.
std::shared_ptr<SequenceCore> Sequence::Open() const {
    auto core = std::static_pointer_cast<SequenceCore>(Core());
    if (!core) throw std::logic_error("the sequence has already ended");
    return core;
}

}  // namespace Engine
