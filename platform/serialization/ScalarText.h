// Text forms of single values (numbers, booleans, enumerations by name, strings) shared by the text formats.
#pragma once

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/serialization/EnumNames.h"

namespace Engine {

template <class T>
concept Scalar =
    (std::is_arithmetic_v<T> && !std::is_same_v<T, char>) || NamedEnum<T> || std::is_same_v<T, std::string>;

class ScalarText {
  public:
    // Integers in decimal, floating point in the shortest form that reads back exactly ("1", "0.1"),
    // booleans as "true"/"false", enumerations by member name. Nothing for an enumeration value without a
    // name.
    template <Scalar T>
    static std::optional<std::string> Format(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return std::string(value ? "true" : "false");
        } else if constexpr (std::is_enum_v<T>) {
            const auto name = EnumToName(value);
            if (!name) return std::nullopt;
            return std::string(*name);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(value)) return std::string("NaN");
            if (std::isinf(value)) return std::string(value > 0 ? "INF" : "-INF");
            return fmt::format("{}", value);
        } else {
            return fmt::format("{}", value);
        }
    }

    // The inverse of Format; numbers and booleans may be surrounded by white space. Nothing when the
    // text is not a value of T (out of range included).
    template <Scalar T>
    static std::optional<T> Parse(std::string_view text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else if constexpr (std::is_same_v<T, bool>) {
            text = Trim(text);
            if (text == "true" || text == "1") return true;
            if (text == "false" || text == "0") return false;
            return std::nullopt;
        } else if constexpr (std::is_enum_v<T>) {
            return EnumFromName<T>(Trim(text));
        } else {
            text = Trim(text);
            if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
            T value{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
            return value;
        }
    }

    static std::string_view Trim(std::string_view text);
};

}  // namespace Engine
