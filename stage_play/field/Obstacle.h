// An obstacle on the road: floors that touch it are knocked out; its animation runs at its settings' speed.
#pragma once

#include <cstdint>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"

namespace Assets::MainGame::InGame::FieldObjects {

class Obstacle : public Engine::Cloneable<Obstacle, Engine::Component> {
  public:
    Obstacle() = default;
    Obstacle(std::int32_t id, Engine::Animator* anim) : _id(id), _anim(anim) {}

    std::int32_t Id() const { return _id; }

  protected:
    void Start() override;
    void RemapReferences(const Engine::CloneMap& map) override { _anim.Remap(map); }

  private:
    Engine::Routine ApplySettings();

    std::int32_t _id = 0;
    Engine::Handle<Engine::Animator> _anim;
};

}  // namespace Assets::MainGame::InGame::FieldObjects
