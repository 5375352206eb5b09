// A named node of a scene: its transform, active flag, components and child objects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeTest.h"

namespace Engine {

class Scene;

class GameObject final : public Object {
  public:
    // A root object of the scene being built, else of the active scene.
    static GameObject& Create(std::string name);
    static GameObject& Create(std::string name, Transform& parent);
    // A template outside every scene: its components wake only in its clones.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name);
    // Deep copy of original and its subtree; the clones' created hooks have run when it returns.
    // Under a parent the clone keeps the template's local placement unless worldPositionStays.
    static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject& Instantiate(const GameObject& original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    template <class T>
    requires std::is_base_of_v<Component, T>
    static T& Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false) {
        CloneMap map;
        InstantiateMapped(original.GetGameObject(), parent, worldPositionStays, map);
        return *static_cast<T*>(map.at(&original));
    }

    // The first active object with this name in the loaded scenes.
    static GameObject* Find(std::string_view name);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene* GetScene() const { return _scene; }
    bool IsTemplate() const { return _scene == nullptr; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        component->_takesContacts = TAKES_CONTACTS<T>;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // One of its components has trigger or collision hooks of its own: contacts here can be heard.
    bool HasContactListener() const { return _contactListeners > 0; }

    std::vector<GameObject*> Children() const;

  private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Runtime;
    friend class Component;
    friend class ComponentRegistry;

    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component);
    static GameObject& InstantiateMapped(const GameObject& original, Transform* parent,
                                         bool worldPositionStays, CloneMap& map);
    std::unique_ptr<GameObject> CloneTree(Scene* scene, CloneMap& map) const;
    void UpdateActiveInHierarchy(bool parentActive);
    void SetActiveInHierarchyQuietly(bool parentActive);
    void Wake();
    void DetachFromOwner();
    void RemoveComponent(Component& component);
    std::vector<std::unique_ptr<GameObject>>& OwnerList();
    void MoveToScene(Scene* scene);
    bool IsLive() const;
    // Hooks run during a walk may re-parent, add or destroy: walks go over these snapshots and skip
    // whatever has left this object since.
    std::vector<Handle<Component>> ComponentSnapshot() const;
    std::vector<Handle<GameObject>> ChildSnapshot() const;
    Component* StillAttached(const Handle<Component>& component) const;
    GameObject* StillChild(const Handle<GameObject>& child) const;
    template <class Visit>
    void ForEachInTree(bool includeInactive, Visit&& visit) const;
    template <class T>
    static T* AsFound(Component* component);
    // A type that keeps all four contact hooks of the base names them as the base's (an override is
    // its own, or out of reach here when protected).
    template <class T>
    static constexpr bool TAKES_CONTACTS = !requires {
        requires std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>;
        requires std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>;
        requires std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>;
        requires std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)>;
    };

    std::string _name;
    Transform _transform;
    Scene* _scene;
    GameObject* _parent = nullptr;
    // When it joined its parent's children (or its scene's roots): siblings sort by it.
    std::uint64_t _siblingOrder = 0;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    int _contactListeners = 0;
};

template <class Visit>
void GameObject::ForEachInTree(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !_activeInHierarchy) return;
    visit(*this);
    for (const auto& child : _children) child->ForEachInTree(includeInactive, visit);
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (T* typed = TypeTest<T>::Cast(component.get())) return typed;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInTree(includeInactive, [&](const GameObject& object) {
        if (found == nullptr) found = object.GetComponent<T>();
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    ForEachInTree(includeInactive, [&](const GameObject& object) {
        for (const auto& component : object._components) {
            if (T* typed = TypeTest<T>::Cast(component.get())) found.push_back(typed);
        }
    });
    return found;
}

}  // namespace Engine

#include "platform/core/SceneManager.h"

namespace Engine {

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (Component* component : ComponentRegistry::Current().Of<T>()) {
        if (includeInactive || component->_gameObject->_activeInHierarchy) return AsFound<T>(component);
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Component* component : ComponentRegistry::Current().Of<T>()) {
        if (includeInactive || component->_gameObject->_activeInHierarchy)
            found.push_back(AsFound<T>(component));
    }
    return found;
}

template <class T>
T* GameObject::AsFound(Component* component) {
    // The registry has checked the type; only an interface beside Component needs the cast.
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace Engine

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return GetGameObject().GetComponent<T>();
}

}  // namespace Engine
