// A keyed screen manager: opens screens from templates on demand and remembers which are open.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace UITemplate {

template <class T>
class UIManagerBase : public Engine::Component {
  public:
    // The open screen of key; otherwise a new one from its template under the stage, or null without one.
    Engine::GameObject* setUI(T key) {
        if (Engine::GameObject* open = GetInstance(key)) return open;
        auto prefab = UIPrefabList.find(key);
        if (prefab == UIPrefabList.end() || prefab->second == nullptr) return nullptr;
        Engine::GameObject* stage = _Stage.Get();
        Engine::GameObject& made = Engine::GameObject::Instantiate(
            *prefab->second, stage != nullptr ? &stage->GetTransform() : nullptr);
        UIInst[key] = &made;
        _cashe.push_back(key);
        return &made;
    }

    void removeUI(T key) {
        auto open = UIInst.find(key);
        if (open == UIInst.end()) return;
        if (auto first = std::find(_cashe.begin(), _cashe.end(), key); first != _cashe.end())
            _cashe.erase(first);
        Engine::GameObject* screen = open->second.Get();
        UIInst.erase(open);
        if (screen != nullptr) Engine::Destroy(screen);
    }

    // From the last opened to the first.
    void RemoveAllwindow() {
        const std::vector<T> open = _cashe;
        for (auto key = open.rbegin(); key != open.rend(); ++key) removeUI(*key);
    }

    // The key must be registered.
    const Engine::GameObject* GetPrefab(T key) const { return UIPrefabList.at(key); }
    Engine::GameObject* GetInstance(T key) const {
        auto open = UIInst.find(key);
        return open != UIInst.end() ? open->second.Get() : nullptr;
    }
    bool CheckInstance(T key) const { return UIInst.contains(key); }

    const std::vector<T>& OpenKeys() const { return _cashe; }

  protected:
    Engine::Handle<Engine::GameObject> _Stage;
    std::vector<T> _cashe;
    // Filled by the derived manager for a cache it may keep; the base does not read it.
    std::vector<T> _canCasheList;
    std::map<T, const Engine::GameObject*> UIPrefabList;
    std::map<T, Engine::Handle<Engine::GameObject>> UIInst;
};

}  // namespace UITemplate
