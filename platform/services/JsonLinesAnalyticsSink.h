// Appends analytics events to a JSON-lines file, one object a line, flushed as each is written.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/services/AnalyticsParameter.h"

namespace Engine {

// Line form: {"time_ms": <unix ms>, "name": "<event name>", "params": {<name>: <value>, ...}}.
// A file that cannot be opened or written costs one error line; later events are dropped.
class JsonLinesAnalyticsSink {
  public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";

    explicit JsonLinesAnalyticsSink(std::filesystem::path file);
    ~JsonLinesAnalyticsSink();
    JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
    JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

    static std::string FormatLine(std::int64_t timeMs, std::string_view name,
                                  std::span<const AnalyticsParameter> parameters);

    void Write(std::string_view name, std::span<const AnalyticsParameter> parameters);
    // Whether events still reach the file.
    bool Writable() const { return !_failed; }
    const std::filesystem::path& File() const { return _path; }

  private:
    void Fail(std::string_view what);

    std::filesystem::path _path;
    std::FILE* _file = nullptr;
    bool _failed = false;
};

}  // namespace Engine
