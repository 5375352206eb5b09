// Steps the live animators once per frame.
#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animator.h"

namespace Engine {

void AnimationSystem::Animate(float deltaTime) {
    _animators.ForEach([&](Animator& animator) { animator.Advance(deltaTime); });
}

}  // namespace Engine
