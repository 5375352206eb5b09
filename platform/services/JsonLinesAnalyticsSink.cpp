// The analytics JSON-lines file: formatting, appending and flushing each event.
#include "platform/services/JsonLinesAnalyticsSink.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"

namespace Engine {

// Turns each event into one line of JSON and appends it to a file that is opened by the first
// Write, not here. The open file is then kept until destruction. The first failure to open, write
// or flush sets a flag that makes later writes return at once.
JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file) : _path(std::move(file)) {}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
    // Still null when no event was written or the open failed, and fclose does not accept null.
    if (_file != nullptr) std::fclose(_file);
}

std::string JsonLinesAnalyticsSink::FormatLine(std::int64_t timeMs, std::string_view name,
                                               std::span<const AnalyticsParameter> parameters) {
    // Starts as an object, so an event without parameters gets {} and not null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // The visit keeps each value's own type, so a number stays unquoted. A repeated name keeps
        // its last value.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    nlohmann::ordered_json line;
    line["time_ms"] = timeMs;
    line["name"] = name;
    line["params"] = std::move(params);
    // Names come from the game, but a stray byte must not make the whole line unreadable.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesAnalyticsSink::Write(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (_failed) return;
    if (_file == nullptr) {
        // Append mode keeps the events of earlier runs.
        _file = std::fopen(_path.c_str(), "a");
        if (_file == nullptr) return Fail(std::strerror(errno));
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::string line =
        FormatLine(std::chrono::duration_cast<std::chrono::milliseconds>(now).count(), name, parameters);
    line.push_back('\n');
    // fwrite may only fill a buffer, so a full disk can first show up in the flush.
    if (std::fwrite(line.data(), 1, line.size(), _file) != line.size() || std::fflush(_file) != 0) {
        Fail(std::strerror(errno));
    }
}

void JsonLinesAnalyticsSink::Fail(std::string_view what) {
    _failed = true;
    Debug::LogError(
        fmt::format("analytics: cannot write {}: {}; events are no longer recorded", _path.string(), what));
}

}  // namespace Engine
