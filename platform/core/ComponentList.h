// Registered components that the runtime walks for one hook; a removal leaves a gap until Compact.
#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class Component;

class ComponentList {
  public:
    // Every list has its own slot in the component, where the component's index is kept.
    enum Slot { ALL = 0, UPDATE, LATE_UPDATE, FIXED_UPDATE, SLOT_COUNT };

    explicit ComponentList(Slot slot) : _slot(slot) {}

    void Add(Component& component);
    void Remove(Component& component);
    void Compact();
    std::size_t Size() const { return _items.size(); }
    Component* At(std::size_t index) const { return _items[index]; }
    int Count() const;

  private:
    Slot _slot;
    std::vector<Component*> _items;
    bool _gaps = false;
};

}  // namespace Engine
