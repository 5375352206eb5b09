// Member names of an enumeration, so that records can store its values by name.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Engine {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E, std::size_t N>
struct EnumNameTable {
    std::string_view typeName;
    std::array<EnumName<E>, N> entries;
};

// An enumeration opts in with a function found by argument-dependent lookup (a friend, for a nested enum):
// `constexpr auto EnumNames(Kind) { return Engine::MakeEnumNames<Kind>("Kind", {{Kind::A, "A"}, ...}); }`
template <class E, std::size_t N>
constexpr EnumNameTable<E, N> MakeEnumNames(std::string_view typeName, const EnumName<E> (&entries)[N]) {
    EnumNameTable<E, N> table{typeName, {}};
    for (std::size_t i = 0; i < N; ++i) table.entries[i] = entries[i];
    return table;
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumNames(value).entries;
};

template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumNames(E{}).typeName;
}

template <NamedEnum E>
constexpr std::optional<std::string_view> EnumToName(E value) {
    for (const auto& entry : EnumNames(value).entries) {
        if (entry.value == value) return entry.name;
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumNames(E{}).entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace Engine
