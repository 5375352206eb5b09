// Values of the key-value store and the writes that wait in memory for the next flush.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace Engine {

// The slot a value was written through decides which getter can read it back.
using StoreValue = std::variant<int, float, std::string>;

struct StoreKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

// Pending writes by key; an empty value is a deletion.
using StoreWrites = std::unordered_map<std::string, std::optional<StoreValue>, StoreKeyHash, std::equal_to<>>;

}  // namespace Engine
