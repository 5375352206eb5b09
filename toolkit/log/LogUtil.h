// The toolkit's snapshot log: one debug line naming where it was written and the time since the last one.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/log/CallerLocation.h"

namespace Torvane::TVUL::Utils {

class LogUtil {
  public:
    // "Type.Method (line:N) : text --------------- 1.25sec", the type and method being the caller's.
    static void AutoSnapLog(std::string_view text, CallerLocation where = CallerLocation::current());
    // One snapshot line; without a previous snapshot the time reads "0.00sec (start snap time.)".
    static std::string SnapLine(std::string_view typeName, std::string_view method, int line,
                                std::string_view text, std::optional<double> secondsSincePrevious);
    // The caller's type (with '.' between names) and method, read from a compiler's function signature.
    static std::pair<std::string, std::string> SplitFunctionName(std::string_view signature);

  private:
    static inline std::optional<std::chrono::steady_clock::time_point> _lastSnap;
};

}  // namespace Torvane::TVUL::Utils
