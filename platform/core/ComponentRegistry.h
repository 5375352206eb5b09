// The components of scene objects by type, kept in tree order, so finding them needs no walk of the scenes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;
class GameObject;

class ComponentRegistry {
  public:
    static ComponentRegistry& Current();
    // Orders siblings, scenes and the components of one object by when they were placed.
    static std::uint64_t NextOrder() { return ++_lastOrder; }
    // The order a walk of the loaded scenes would meet them in: scene, then depth first, an object's
    // components before its children's.
    static bool InTreeOrder(const Component* a, const Component* b);

    // Every component of a scene object that is a T, in tree order. A type is tracked from its first
    // query on.
    template <class T>
    const std::vector<Component*>& Of() {
        return Entry(typeid(T),
                     [](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; })
            .members;
    }

    // A component that joins or leaves the scenes: attached to a scene object, or its object moved.
    void Add(Component& component);
    void Remove(Component& component);
    void AddTree(GameObject& object);
    void RemoveTree(GameObject& object);

  private:
    using Matches = bool (*)(const Component*);
    struct TypeEntry {
        Matches matches;
        std::vector<Component*> members;
    };

    TypeEntry& Entry(const std::type_info& type, Matches matches);
    const std::vector<std::uint32_t>& EntriesFor(const Component& component);

    static inline std::uint64_t _lastOrder = 0;

    std::unordered_map<std::type_index, std::uint32_t> _byType;
    // A deque: callers hold an entry's members while another type is first queried.
    std::deque<TypeEntry> _entries;
    // Which entries each concrete component type belongs to, worked out at its first add.
    std::unordered_map<const std::type_info*, std::vector<std::uint32_t>> _entriesOfType;
};

}  // namespace Engine
