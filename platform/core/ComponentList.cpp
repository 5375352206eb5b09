// Registered components for one hook.
#include "platform/core/ComponentList.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace Engine {

// Holds components in the order added, with one live bit each, and stores each index in the
// component so that removal and live changes need no search. Remove leaves a null, so other
// indices hold until Compact closes the gaps and renumbers.
void ComponentList::Add(Component& component) {
    component._listSlots[_slot] = static_cast<int>(_items.size());
    _items.push_back(&component);
    // Mark needs its word to exist: the 65th item adds a second one.
    if (_live.size() * WORD_BITS < _items.size()) _live.push_back(0);
    Mark(_items.size() - 1, component._live);
}

void ComponentList::Remove(Component& component) {
    int& index = component._listSlots[_slot];
    if (index < 0) return;
    _items[index] = nullptr;
    Mark(static_cast<std::size_t>(index), false);
    index = -1;
    _gaps = true;
}

void ComponentList::Compact() {
    if (!_gaps) return;
    std::erase(_items, nullptr);
    // Rounds up, so 65 items take 2 words; the bits are rebuilt because items have moved.
    _live.assign((_items.size() + WORD_BITS - 1) / WORD_BITS, 0);
    for (std::size_t i = 0; i < _items.size(); ++i) {
        _items[i]->_listSlots[_slot] = static_cast<int>(i);
        Mark(i, _items[i]->_live);
    }
    _gaps = false;
}

int ComponentList::Count() const {
    return static_cast<int>(
        std::count_if(_items.begin(), _items.end(), [](Component* c) { return c != nullptr; }));
}

void ComponentList::SetLive(const Component& component, bool live) {
    const int index = component._listSlots[_slot];
    if (index >= 0) Mark(static_cast<std::size_t>(index), live);
}

void ComponentList::Mark(std::size_t index, bool live) {
    // Index 70 is bit 6 of word 1.
    const std::uint64_t bit = std::uint64_t{1} << (index % WORD_BITS);
    if (live) {
        _live[index / WORD_BITS] |= bit;
    } else {
        _live[index / WORD_BITS] &= ~bit;
    }
}

}  // namespace Engine
