// Registered components for one hook.
#include "platform/core/ComponentList.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace Engine {

void ComponentList::Add(Component& component) {
    component._listSlots[_slot] = static_cast<int>(_items.size());
    _items.push_back(&component);
}

void ComponentList::Remove(Component& component) {
    int& index = component._listSlots[_slot];
    if (index < 0) return;
    _items[index] = nullptr;
    index = -1;
    _gaps = true;
}

void ComponentList::Compact() {
    if (!_gaps) return;
    std::erase(_items, nullptr);
    for (std::size_t i = 0; i < _items.size(); ++i) _items[i]->_listSlots[_slot] = static_cast<int>(i);
    _gaps = false;
}

int ComponentList::Count() const {
    return static_cast<int>(
        std::count_if(_items.begin(), _items.end(), [](Component* c) { return c != nullptr; }));
}

}  // namespace Engine
