// What every tween handle can do.
#include "platform/tween/TweenHandle.h"

#include <stdexcept>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Engine {

// Forwards each chained setting to the tween core behind the handle. Core() locks the weak pointer
// for one call at a time, so once the core is gone a setting is dropped and the chain still
// returns the handle. Kill and IsActive lock it the same way but also look at where the core
// stands in a sequence.
template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease) {
    if (auto core = Core()) core->SetEase(ease);
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    if (auto core = Core()) core->SetDelay(seconds);
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
    if (auto core = Core()) core->SetLoops(loops, type);
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetLink(GameObject& object) {
    if (auto core = Core()) core->SetLink(object);
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(const void* target) {
    if (auto core = Core()) core->SetTarget(target);
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetUnscaledTime(bool unscaled) {
    if (auto core = Core()) core->SetUnscaledTime(unscaled);
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> callback) {
    if (auto core = Core()) core->SetOnComplete(std::move(callback));
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::OnUpdate(std::function<void()> callback) {
    if (auto core = Core()) core->SetOnUpdate(std::move(callback));
    return Me();
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) {
    auto core = Core();
    if (!core || core->IsKilled()) return;
    // A nested tween is refused before anything changes, so its sequence never loses a part
    // halfway.
    if (core->IsNested()) throw std::logic_error("a tween inside a sequence ends with its sequence");
    // Completing must come before killing, and the local shared pointer keeps the core alive while
    // completion runs user callbacks.
    if (complete) core->Complete();
    core->Kill();
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    auto core = Core();
    // Asks the root, so a tween inside a sequence counts as active for as long as the sequence
    // does.
    return core && !core->Root().IsKilled() && !core->Root().IsComplete();
}

template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace Engine
