// A table of a screen's named components.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Torvane::TVUL::Utils {

template <class T>
class UIComponentManager {
  public:
    virtual ~UIComponentManager() = default;

    // With isParent, the component of transform's child named name; otherwise transform's own. A missing
    // child is a programming error. An earlier entry of the name is replaced.
    void Add(Engine::Transform& transform, const std::string& name, bool isParent) {
        Engine::Transform* target = &transform;
        if (isParent) {
            target = transform.Find(name);
            if (target == nullptr) {
                throw std::logic_error("対象のTransformが見つかりません: isParentの値を確認してください");
            }
        }
        dict[name] = target->GetGameObject().template GetComponent<T>();
    }

    // A name never added does nothing.
    void SetActive(const std::string& name, bool isActive) {
        if (T* component = Get(name)) component->GetGameObject().SetActive(isActive);
    }

    T* Get(const std::string& name) const {
        auto found = dict.find(name);
        return found != dict.end() ? found->second.Get() : nullptr;
    }

    virtual void Release() { dict.clear(); }

  protected:
    std::map<std::string, Engine::Handle<T>> dict;
};

}  // namespace Torvane::TVUL::Utils
