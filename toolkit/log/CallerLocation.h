// Where a call came from: std::source_location, or on compilers without it (clang 14, which builds the
// fuzzing harnesses) the builtins it is made of, which name the function without its class.
#pragma once

#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace Torvane::TVUL::Utils {

#if defined(__cpp_lib_source_location)
using CallerLocation = std::source_location;
#else
class CallerLocation {
  public:
    static constexpr CallerLocation current(const char* function = __builtin_FUNCTION(),
                                            unsigned line = __builtin_LINE()) noexcept {
        CallerLocation where;
        where._function = function;
        where._line = line;
        return where;
    }
    constexpr const char* function_name() const noexcept { return _function; }
    constexpr unsigned line() const noexcept { return _line; }

  private:
    const char* _function = "";
    unsigned _line = 0;
};
#endif

}  // namespace Torvane::TVUL::Utils
