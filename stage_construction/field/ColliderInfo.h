// The object-type tag of a collider and the object that owns its behaviour; contacts are told apart by it.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Assets::MainGame::InGame::FieldObjects {

class ColliderInfo : public Engine::Cloneable<ColliderInfo, Engine::Component> {
  public:
    ColliderInfo() = default;
    ColliderInfo(std::string type, Engine::GameObject* rootObj) : Type(std::move(type)), RootObj(rootObj) {}

    std::string Type;
    int InnerID = 0;
    int ObjectID = 0;
    float HP = 0.f;
    int level = 0;
    int value = 0;
    int additionalValue = 0;
    Engine::Handle<Engine::GameObject> RootObj;

  protected:
    void RemapReferences(const Engine::CloneMap& map) override { RootObj.Remap(map); }
};

}  // namespace Assets::MainGame::InGame::FieldObjects
