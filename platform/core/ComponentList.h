// Registered components that the runtime walks for one hook; a removal leaves a gap until Compact.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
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

    // Most registered components sit on inactive objects: a walk visits the live ones only, in order.
    void SetLive(const Component& component, bool live);
    // The first index from `from` on whose component is live now; Size() when there is none.
    std::size_t NextLive(std::size_t from) const {
        std::size_t word = from / WORD_BITS;
        if (word >= _live.size()) return _items.size();
        std::uint64_t bits = _live[word] & (~std::uint64_t{0} << (from % WORD_BITS));
        while (bits == 0) {
            if (++word >= _live.size()) return _items.size();
            bits = _live[word];
        }
        return std::min(word * WORD_BITS + static_cast<std::size_t>(std::countr_zero(bits)), _items.size());
    }

  private:
    static constexpr std::size_t WORD_BITS = 64;

    void Mark(std::size_t index, bool live);

    Slot _slot;
    std::vector<Component*> _items;
    // One bit an item: set while its component is live.
    std::vector<std::uint64_t> _live;
    bool _gaps = false;
};

}  // namespace Engine
