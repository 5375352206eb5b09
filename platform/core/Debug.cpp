// The game's debug and error log.
#include "platform/core/Debug.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Engine {
namespace {

// Every message passes through Write, which first copies it to the current capture, if there is
// one, and then prints it to stderr when its level reaches g_printLevel. Captures form a stack
// through g_capture: the constructor saves the capture it displaces and the destructor puts that
// one back, so captures must end in the reverse order of their creation. While captures are
// nested, only the newest receives lines.
LogCapture* g_capture = nullptr;
LogLevel g_printLevel = LogLevel::Debug;

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto created = std::make_shared<spdlog::logger>("game", sink);
        created->set_pattern("%^[%L]%$ %v");
        // Lets everything through, so g_printLevel alone decides what prints; at spdlog's default
        // level, debug lines would be dropped here.
        created->set_level(spdlog::level::trace);
        return created;
    }();
    return *logger;
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
    if (g_capture != nullptr) g_capture->_lines.push_back({level, std::string(message)});
    if (level < g_printLevel) return;
    switch (level) {
        case LogLevel::Debug:
            // The text goes in as an argument, not as the format string, so braces inside a
            // message print literally.
            Logger().debug("{}", message);
            break;
        case LogLevel::Warning:
            Logger().warn("{}", message);
            break;
        case LogLevel::Error:
            Logger().error("{}", message);
            break;
    }
}

void Debug::Log(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Debug::LogException(const std::exception& error) {
    Write(LogLevel::Error, error.what());
}
void Debug::SetPrintLevel(LogLevel level) {
    g_printLevel = level;
}

LogCapture::LogCapture() : _previous(g_capture) {
    g_capture = this;
}
LogCapture::~LogCapture() {
    g_capture = _previous;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& line : _lines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int count = 0;
    for (const auto& line : _lines) count += line.level == level ? 1 : 0;
    return count;
}

}  // namespace Engine
