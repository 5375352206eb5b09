// Readable class names for log lines.
#include "toolkit/utils/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Toolkit {

// Demangles a class name, or keeps the raw one if that fails, and cuts off its namespaces.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so free must release it.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    std::size_t nameStart = 0;
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        // Only separators outside brackets count: "A::B<C::D>" gives nameStart 3, hence "B<C::D>".
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') nameStart = i + 2;
    }
    return full.substr(nameStart);
}

}  // namespace Toolkit
