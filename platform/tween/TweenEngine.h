// The runtime service that plays every top-level tween once per frame, after routines resume.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/RuntimeService.h"
#include "platform/tween/TweenCore.h"

namespace Engine {

class TweenEngine final : public RuntimeService {
  public:
    static constexpr ServiceSlot SLOT = ServiceSlot::Tweens;

    // The engine of the current runtime.
    static TweenEngine& Current();

    // A tween added before a frame's Animate (in Update, say) moves in that same frame.
    void Add(std::shared_ptr<TweenCore> tween);
    // Kills every top-level tween made for target or holding one that is; returns how many.
    int KillTarget(const void* target, bool complete);
    int PlayingCount() const;

    void Animate(float deltaTime) override;

  private:
    std::vector<std::shared_ptr<TweenCore>> _tweens;
};

}  // namespace Engine
