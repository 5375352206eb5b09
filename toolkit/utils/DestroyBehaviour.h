// Destroys a target object, or its own object, a set time after its first frame.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Torvane::TVUL::Utils {

class DestroyBehaviour : public Engine::Cloneable<DestroyBehaviour, Engine::Component> {
  public:
    // No target: the object this component is on.
    explicit DestroyBehaviour(Engine::GameObject* target = nullptr, float delay = 0.f)
        : _target(target), _delay(delay) {}

    void RemapReferences(const Engine::CloneMap& map) override { _target.Remap(map); }

  protected:
    void Start() override;

  private:
    Engine::Handle<Engine::GameObject> _target;
    float _delay;
};

}  // namespace Torvane::TVUL::Utils
