// A bomb's blast: shows its effect and blows the two bottom floors off the tower from where it stands.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Assets::MainGame::InGame::FieldObjects {

class Explosion : public Engine::Cloneable<Explosion, Engine::Component> {
  public:
    Explosion() = default;
    // eff stays hidden until the bomb goes off.
    explicit Explosion(Engine::GameObject* eff) : _eff(eff) {}

    void Activate();

  protected:
    void RemapReferences(const Engine::CloneMap& map) override { _eff.Remap(map); }

  private:
    Engine::Handle<Engine::GameObject> _eff;
};

}  // namespace Assets::MainGame::InGame::FieldObjects
