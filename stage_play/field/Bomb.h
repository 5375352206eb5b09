// A bomb on the road: the first floor that enters it sets it off, once.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "stage_construction/field/ColliderDelegator.h"
#include "stage_play/field/Explosion.h"

namespace Assets::MainGame::InGame::FieldObjects {

class Bomb : public Engine::Cloneable<Bomb, Engine::Component> {
  public:
    struct Parts {
        Explosion* explosion = nullptr;
        Engine::GameObject* model = nullptr;
        ColliderDelegator* coll = nullptr;
    };
    void SetParts(const Parts& parts);

    void TriggerEnter(Engine::Collider& other);
    // Hides the bomb and lets its explosion go; nothing once it has gone off.
    void Explosion();
    bool IsExplosion() const { return _isExplosion; }

  protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Handle<FieldObjects::Explosion> _explosion;
    Engine::Handle<Engine::GameObject> _model;
    Engine::Handle<ColliderDelegator> _coll;
    bool _isExplosion = false;
};

}  // namespace Assets::MainGame::InGame::FieldObjects
