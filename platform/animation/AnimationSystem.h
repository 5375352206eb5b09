// Engine service that advances every live animator by the game frame time.
#pragma once

#include "platform/core/LiveList.h"
#include "platform/core/RuntimeService.h"

namespace Engine {

class Animator;

class AnimationSystem : public RuntimeService {
  public:
    static constexpr ServiceSlot SLOT = ServiceSlot::Animation;

    void Add(Animator& animator) { _animators.Add(animator); }
    void Remove(Animator& animator) { _animators.Remove(animator); }

    void Animate(float deltaTime) override;

  private:
    LiveList<Animator> _animators;
};

}  // namespace Engine
