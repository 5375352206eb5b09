// Logging of failed hooks.
#include "platform/core/HookGuard.h"

#include <cxxabi.h>
#include <cstdlib>
#include <string>

#include "platform/core/Debug.h"

namespace Engine {

void HookGuard::Report(const std::type_info& type, const char* hook, const char* what) noexcept {
    int status = 0;
    // The demangled buffer is allocated with malloc, so it is copied into name before free
    // releases it; if demangling fails, the raw type name is logged instead.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    Debug::LogError(name + "." + hook + " failed: " + what);
}

}  // namespace Engine
