// Whether a component is a T, remembered per concrete type: lookups by type are made every frame.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Component;

template <class T>
class TypeTest {
  public:
    static T* Cast(Component* component) {
        if constexpr (std::is_base_of_v<Component, T> && requires { static_cast<T*>(component); }) {
            return Is(*component) ? static_cast<T*>(component) : nullptr;
        } else {
            // An interface beside Component: rare, and the cast must find it.
            return dynamic_cast<T*>(component);
        }
    }

  private:
    struct Slot {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    static constexpr std::size_t SLOTS = 16;

    // A failed cast walks the type's bases and compares names; a slot remembers the last answer.
    static bool Is(Component& component) {
        const std::type_info* type = &typeid(component);
        const auto bits = reinterpret_cast<std::uintptr_t>(type);
        Slot& slot = _slots[((bits >> 4) ^ (bits >> 10)) % SLOTS];
        if (slot.type != type) slot = {type, dynamic_cast<T*>(&component) != nullptr};
        return slot.is;
    }

    static inline thread_local std::array<Slot, SLOTS> _slots{};
};

}  // namespace Engine
