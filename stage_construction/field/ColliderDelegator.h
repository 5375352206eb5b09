// Passes the contacts of its object's collider on to handlers that code sets, one per kind of contact.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Assets::MainGame::InGame::FieldObjects {

class ColliderDelegator : public Engine::Cloneable<ColliderDelegator, Engine::Component> {
  public:
    using TriggerExit = std::function<void(Engine::Collider& other)>;
    using TriggerStay = std::function<void(Engine::Collider& other)>;
    using TriggerEnter = std::function<void(Engine::Collider& other)>;
    using CollisionEnter = std::function<void(const Engine::Collision& collision)>;

    ColliderDelegator() = default;
    // A copy starts without handlers: they belong to the objects that set them.
    ColliderDelegator(const ColliderDelegator& other) : Cloneable(other), RootObj(other.RootObj) {}

    // Each slot holds at most one handler; an empty slot drops its contacts.
    TriggerExit EventTriggerExit;
    TriggerStay EventTriggerStay;
    TriggerEnter EventTriggerEnter;
    CollisionEnter EventCollisionEnter;
    Engine::Handle<Engine::GameObject> RootObj;

  protected:
    void OnTriggerExit(Engine::Collider& other) override {
        if (EventTriggerExit) EventTriggerExit(other);
    }
    void OnTriggerStay(Engine::Collider& other) override {
        if (EventTriggerStay) EventTriggerStay(other);
    }
    void OnTriggerEnter(Engine::Collider& other) override {
        if (EventTriggerEnter) EventTriggerEnter(other);
    }
    void OnCollisionEnter(const Engine::Collision& collision) override {
        if (EventCollisionEnter) EventCollisionEnter(collision);
    }
    void RemapReferences(const Engine::CloneMap& map) override { RootObj.Remap(map); }
};

}  // namespace Assets::MainGame::InGame::FieldObjects
