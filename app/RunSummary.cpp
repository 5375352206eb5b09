// The --summary line.
#include "app/RunSummary.h"

#include <cmath>

#include <fmt/format.h>

namespace App {
namespace {

// JSON has no infinity or NaN.
std::string Number(double value, const char* format) {
    if (!std::isfinite(value)) return "null";
    // The format arrives as a parameter, so fmt cannot check it while compiling and needs the
    // runtime wrapper. With "{:.3f}", 1.23456 becomes 1.235.
    return fmt::format(fmt::runtime(format), value);
}

// Names are the game's own; quotes and control characters are escaped all the same.
std::string Quoted(const std::string& name) {
    std::string text = "\"";
    for (const char c : name) {
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            text += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
        } else {
            text += c;
        }
    }
    return text + "\"";
}

}  // namespace

std::string RunSummary::ToJson() const {
    const Fields& f = _fields;
    // Doubled braces print as one literal brace. This piece ends in a comma because game_seconds
    // always follows, while the pieces after the fixed fields each bring their own leading comma,
    // so an absent one leaves no stray comma.
    std::string json = fmt::format(R"({{"runs":{},"wins":{},"losses":{},"stage":{},"coins":{},"frames":{},)",
                                   f.runs, f.wins, f.losses, f.stage, Number(f.coins, "{}"), f.frames);
    json += fmt::format(R"("game_seconds":{},"wall_seconds":{})", Number(f.game_seconds, "{:.3f}"),
                        Number(f.wall_seconds, "{:.3f}"));
    if (f.frame_ms) {
        const FrameTimeStats::Percentiles& ms = *f.frame_ms;
        json +=
            fmt::format(R"(,"frame_ms":{{"p50":{},"p90":{},"p99":{},"max":{}}})", Number(ms.p50, "{:.3f}"),
                        Number(ms.p90, "{:.3f}"), Number(ms.p99, "{:.3f}"), Number(ms.max, "{:.3f}"));
    }
    if (f.peak_rss_mb) json += fmt::format(R"(,"peak_rss_mb":{})", Number(*f.peak_rss_mb, "{:.1f}"));
    for (const auto& [name, value] : f.extras)
        json += fmt::format(",{}:{}", Quoted(name), Number(value, "{}"));
    return json + "}";
}

}  // namespace App
