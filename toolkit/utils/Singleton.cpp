// The registry of plain-object singletons.
#include "toolkit/utils/Singleton.h"

#include <stdexcept>

#include "toolkit/utils/TypeName.h"

namespace Torvane::TVUL::Utils {

Singleton::Registry& Singleton::Instances() {
    // Never destroyed: instances it hands out may be used by other objects torn down at exit.
    static Registry* registry = new Registry();
    return *registry;
}

Singleton::Singleton(const std::type_info& concrete) : _concrete(concrete) {
    Registry& registry = Instances();
    std::lock_guard lock(registry._lockObject);
    if (!registry._singletonInstances.emplace(_concrete, this).second) {
        throw std::logic_error("already created instance: " + Toolkit::TypeName(concrete));
    }
}

Singleton::~Singleton() {
    Registry& registry = Instances();
    std::lock_guard lock(registry._lockObject);
    auto found = registry._singletonInstances.find(_concrete);
    if (found != registry._singletonInstances.end() && found->second == this) {
        registry._singletonInstances.erase(found);
    }
}

}  // namespace Torvane::TVUL::Utils
