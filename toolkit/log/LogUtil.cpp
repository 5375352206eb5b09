// The snapshot log.
#include "toolkit/log/LogUtil.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace Torvane::TVUL::Utils {

// Writes a debug line that names the calling method and the time since the previous snapshot.
// AutoSnapLog takes the time, has SplitFunctionName cut the compiler's signature into type and
// method, and passes both to SnapLine for the text. The last snapshot time is shared by all
// callers, so the interval may span two unrelated places.
void LogUtil::AutoSnapLog(std::string_view text, CallerLocation where) {
    const auto now = std::chrono::steady_clock::now();
    std::optional<double> since;
    // Must be read before _lastSnap is overwritten, or the interval would be zero; the first call
    // leaves it empty.
    if (_lastSnap) since = std::chrono::duration<double>(now - *_lastSnap).count();
    _lastSnap = now;
    const auto [type, method] = SplitFunctionName(where.function_name());
    Engine::Debug::Log(SnapLine(type, method, static_cast<int>(where.line()), text, since));
}

std::string LogUtil::SnapLine(std::string_view typeName, std::string_view method, int line,
                              std::string_view text, std::optional<double> secondsSincePrevious) {
    const std::string time = secondsSincePrevious ? fmt::format("{:3.2f}sec", *secondsSincePrevious)
                                                  : "0.00sec (start snap time.)";
    return fmt::format("{}.{} (line:{}) : {} --------------- {}", typeName, method, line, text, time);
}

// "void A::B::Run(int)" gives "A.B" and "Run". A bare "Run" gives an empty type.
std::pair<std::string, std::string> LogUtil::SplitFunctionName(std::string_view signature) {
    std::string_view name = signature.substr(0, signature.find('('));
    // The return type ends at the last space outside template brackets.
    int depth = 0;
    // Going backwards, '>' opens a bracket and '<' closes it, so the space in "map<int, int>
    // A::Run" after the comma is passed over.
    for (std::size_t i = name.size(); i-- > 0;) {
        if (name[i] == '>') ++depth;
        if (name[i] == '<') --depth;
        if (name[i] == ' ' && depth == 0) {
            name = name.substr(i + 1);
            break;
        }
    }
    const std::size_t split = name.rfind("::");
    if (split == std::string_view::npos) return {"", std::string(name)};
    const std::string_view scope = name.substr(0, split);
    std::string type;
    for (std::size_t at = 0; at < scope.size(); ++at) {
        if (scope.compare(at, 2, "::") == 0) {
            type += '.';
            ++at;
        } else {
            type += scope[at];
        }
    }
    return {type, std::string(name.substr(split + 2))};
}

}  // namespace Torvane::TVUL::Utils
