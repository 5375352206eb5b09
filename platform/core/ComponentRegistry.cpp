// Per-type lists of the scenes' components, kept sorted in tree order as components come and go.
#include "platform/core/ComponentRegistry.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace Engine {
namespace {

int Depth(const GameObject* object) {
    int depth = 0;
    for (const Transform* at = object->GetTransform().Parent(); at != nullptr; at = at->Parent()) ++depth;
    return depth;
}

}  // namespace

ComponentRegistry& ComponentRegistry::Current() {
    return Runtime::Current().Registry();
}

bool ComponentRegistry::InTreeOrder(const Component* a, const Component* b) {
    const GameObject* x = a->_gameObject;
    const GameObject* y = b->_gameObject;
    if (x == y) return a->_attachOrder < b->_attachOrder;
    const int depthX = Depth(x);
    const int depthY = Depth(y);
    for (int depth = depthX; depth > depthY; --depth) x = x->_parent;
    for (int depth = depthY; depth > depthX; --depth) y = y->_parent;
    // One holds the other: the holder comes first.
    if (x == y) return depthX < depthY;
    while (x->_parent != y->_parent) {
        x = x->_parent;
        y = y->_parent;
    }
    if (x->_parent == nullptr && x->_scene != y->_scene) return x->_scene->_order < y->_scene->_order;
    return x->_siblingOrder < y->_siblingOrder;
}

ComponentRegistry::TypeEntry& ComponentRegistry::Entry(const std::type_info& type, Matches matches) {
    if (auto found = _byType.find(type); found != _byType.end()) return _entries[found->second];
    const auto index = static_cast<std::uint32_t>(_entries.size());
    _byType.emplace(type, index);
    TypeEntry& entry = _entries.emplace_back(TypeEntry{matches, {}});
    // The first query of a type walks the scenes once; a walk meets the components in tree order.
    for (const auto& scene : SceneManager::Get().Scenes()) {
        for (const auto& root : scene->_roots) {
            root->ForEachInTree(true, [&](const GameObject& object) {
                for (const auto& component : object._components) {
                    if (component->_registered && matches(component.get())) {
                        entry.members.push_back(component.get());
                        component->_registryEntries.push_back(index);
                    }
                }
            });
        }
    }
    // Types met before do not know this entry yet: they are worked out again at their next add.
    _entriesOfType.clear();
    return entry;
}

const std::vector<std::uint32_t>& ComponentRegistry::EntriesFor(const Component& component) {
    auto [at, inserted] = _entriesOfType.try_emplace(&typeid(component));
    if (inserted) {
        for (std::uint32_t index = 0; index < _entries.size(); ++index) {
            if (_entries[index].matches(&component)) at->second.push_back(index);
        }
    }
    return at->second;
}

void ComponentRegistry::Add(Component& component) {
    if (component._registered) return;
    component._registered = true;
    for (std::uint32_t index : EntriesFor(component)) {
        auto& members = _entries[index].members;
        members.insert(std::upper_bound(members.begin(), members.end(), &component, InTreeOrder), &component);
        component._registryEntries.push_back(index);
    }
}

void ComponentRegistry::Remove(Component& component) {
    if (!component._registered) return;
    component._registered = false;
    // By the entries it joined: a dying component no longer knows its own type.
    for (std::uint32_t index : component._registryEntries) {
        auto& members = _entries[index].members;
        if (auto found = std::find(members.rbegin(), members.rend(), &component); found != members.rend()) {
            members.erase(std::next(found).base());
        }
    }
    component._registryEntries.clear();
}

void ComponentRegistry::AddTree(GameObject& object) {
    object.ForEachInTree(true, [this](const GameObject& at) {
        for (const auto& component : at._components) Add(*component);
    });
}

void ComponentRegistry::RemoveTree(GameObject& object) {
    object.ForEachInTree(true, [this](const GameObject& at) {
        for (const auto& component : at._components) Remove(*component);
    });
}

}  // namespace Engine
