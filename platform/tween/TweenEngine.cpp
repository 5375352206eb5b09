// The runtime service that plays tweens.
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Engine {
namespace {

bool Done(const std::shared_ptr<TweenCore>& tween) {
    return tween->IsKilled() || tween->IsComplete() || tween->IsNested();
}

}  // namespace

TweenEngine& TweenEngine::Current() {
    return Runtime::Current().Service<TweenEngine>();
}

void TweenEngine::Add(std::shared_ptr<TweenCore> tween) {
    _tweens.push_back(std::move(tween));
}

int TweenEngine::KillTarget(const void* target, bool complete) {
    // Gathered first: completing one may start or kill others.
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (const auto& tween : _tweens) {
        if (!Done(tween) && tween->Touches(target)) hits.push_back(tween);
    }
    for (const auto& tween : hits) {
        if (complete) tween->Complete();
        tween->Kill();
    }
    return static_cast<int>(hits.size());
}

int TweenEngine::PlayingCount() const {
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !Done(t); }));
}

void TweenEngine::Animate(float deltaTime) {
    // Tweens added by callbacks during this walk wait for the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = _tweens[i];
        if (Done(tween)) continue;
        try {
            tween->Advance(tween->UsesUnscaledTime() ? Time::UnscaledDeltaTime() : deltaTime);
        } catch (const std::exception& error) {
            // A failing callback or setter ends its own tween only.
            Debug::LogException(error);
            tween->Kill();
        }
    }
    std::erase_if(_tweens, Done);
}

}  // namespace Engine
