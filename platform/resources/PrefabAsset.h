// A scene-object template loaded by path, to be cloned with GameObject::Instantiate.
#pragma once

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/resources/Asset.h"

namespace Engine {

class PrefabAsset final : public Asset {
  public:
    explicit PrefabAsset(std::unique_ptr<GameObject> prefab)
        : Asset(prefab->Name()), _template(std::move(prefab)) {}

    GameObject& Template() const { return *_template; }

  private:
    std::unique_ptr<GameObject> _template;
};

}  // namespace Engine
