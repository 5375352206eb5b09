// The components an engine service advances each frame; safe to change while it is being walked.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine {

template <class T>
class LiveList {
  public:
    void Add(T& item) {
        if (std::find(_items.begin(), _items.end(), &item) == _items.end()) _items.push_back(&item);
    }
    // During a walk the slot is only cleared, so the indices of the walk stay valid.
    void Remove(T& item) {
        auto found = std::find(_items.begin(), _items.end(), &item);
        if (found == _items.end()) return;
        if (_walking > 0) {
            *found = nullptr;
            _hasGaps = true;
        } else {
            _items.erase(found);
        }
    }
    std::size_t Size() const {
        return _items.size() - static_cast<std::size_t>(std::count(_items.begin(), _items.end(), nullptr));
    }

    // Items added during the walk wait for the next one.
    template <class Visit>
    void ForEach(Visit&& visit) {
        WalkScope scope(*this);
        const std::size_t count = _items.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (T* item = _items[i]) visit(*item);
        }
    }

  private:
    // Ends the walk even when a visit throws.
    struct WalkScope {
        explicit WalkScope(LiveList& list) : list(list) { ++list._walking; }
        ~WalkScope() {
            if (--list._walking == 0 && list._hasGaps) {
                std::erase(list._items, nullptr);
                list._hasGaps = false;
            }
        }
        LiveList& list;
    };

    std::vector<T*> _items;
    int _walking = 0;
    bool _hasGaps = false;
};

}  // namespace Engine
