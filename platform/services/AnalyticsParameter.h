// One parameter of an analytics event: a name and a text, 64-bit integer or double value.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace Engine {

struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    AnalyticsParameter(std::string name, std::string value)
        : name(std::move(name)), value(std::move(value)) {}
    AnalyticsParameter(std::string name, const char* value)
        : name(std::move(name)), value(std::string(value)) {}
    AnalyticsParameter(std::string name, std::int64_t value) : name(std::move(name)), value(value) {}
    AnalyticsParameter(std::string name, double value) : name(std::move(name)), value(value) {}

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;

    std::string name;
    Value value;
};

}  // namespace Engine
