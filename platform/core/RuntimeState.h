// Engine state that belongs to one runtime (clock, screen, random state, asset root, current store,
// registries): a new runtime starts clean, and the static accessors reach the current runtime's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class RuntimeState {
  public:
    // The current runtime's T, made on first use; without a runtime, the launch value. A type that
    // declares `static constexpr bool FROM_LAUNCH = true;` starts each runtime as a copy of the launch
    // value (settings made before the runtime, such as the asset root), any other starts fresh.
    template <class T>
    static T& Get() {
        // Hot: the clock is read by every routine that waits. A value lives as long as its state,
        // and no two states share a serial, so the cached address is good while the serial matches.
        Cached<T>& cached = _cached<T>;
        if (cached.serial == _currentSerial) [[likely]]
            return *cached.value;
        T& value = (_current != nullptr ? *_current : Launch()).Find<T>();
        cached = {_currentSerial, &value};
        return value;
    }
    // The value set while no runtime ran.
    template <class T>
    static T& LaunchValue() {
        return Launch().Find<T>();
    }
    // Whether a runtime is running, so Get reaches its state.
    static bool InRuntime() { return _current != nullptr; }

    RuntimeState() = default;
    RuntimeState(const RuntimeState&) = delete;
    RuntimeState& operator=(const RuntimeState&) = delete;
    ~RuntimeState();

  private:
    friend class Runtime;

    struct Slot {
        virtual ~Slot() = default;
    };
    template <class T>
    struct Value final : Slot {
        template <class... Args>
        explicit Value(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };

    template <class T>
    static std::size_t Id() {
        static const std::size_t id = NextId();
        return id;
    }
    static std::size_t NextId();
    // Never destroyed: values set before main or after the last runtime stay reachable.
    static RuntimeState& Launch();

    template <class T>
    T& Find() {
        const std::size_t id = Id<T>();
        if (id < _slots.size() && _slots[id] != nullptr) [[likely]]
            return static_cast<Value<T>&>(*_slots[id]).value;
        return Make<T>(id);
    }
    template <class T>
    T& Make(std::size_t id) {
        std::unique_ptr<Value<T>> made;
        if constexpr (requires { T::FROM_LAUNCH; }) {
            if (this != &Launch() && T::FROM_LAUNCH) made = std::make_unique<Value<T>>(LaunchValue<T>());
        }
        if (made == nullptr) made = std::make_unique<Value<T>>();
        T& value = made->value;
        // Resized after the value is made: its constructor may have made other values.
        if (_slots.size() <= id) _slots.resize(id + 1);
        _slots[id] = std::move(made);
        _madeOrder.push_back(id);
        return value;
    }

    template <class T>
    struct Cached {
        std::uint64_t serial = 0;
        T* value = nullptr;
    };

    // Made current by the runtime while it lives.
    static void MakeCurrent(RuntimeState* state);

    static inline RuntimeState* _current = nullptr;
    // Serial of the current state; 1 is the launch state, 0 never matches.
    static inline std::uint64_t _currentSerial = 1;
    static inline std::uint64_t _lastSerial = 1;
    template <class T>
    static constinit inline Cached<T> _cached{};
    std::uint64_t _serial = 0;
    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<std::size_t> _madeOrder;
};

}  // namespace Engine
