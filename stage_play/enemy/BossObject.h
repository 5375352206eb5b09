// A hook for authored boss animation: plays the "Boss_sucked" state on its animator when asked.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"

namespace Assets::MainGame::InGame::Enemies {

class BossObject : public Engine::Cloneable<BossObject, Engine::Component> {
  public:
    static constexpr const char* INHALE_STATE = "Boss_sucked";

    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    void PlayInhaleAnim();

  protected:
    void RemapReferences(const Engine::CloneMap& map) override { _animator.Remap(map); }

  private:
    Engine::Handle<Engine::Animator> _animator;
};

}  // namespace Assets::MainGame::InGame::Enemies
