// Base of plain objects that exist once per class, registered under their concrete class.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

namespace Torvane::TVUL::Utils {

class Singleton {
  public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton();

    // The registered instance of T, made on first use (T may keep its constructor private and
    // befriend Singleton). Safe to call from several threads.
    template <class T>
    static T& Instance();

  protected:
    // Derived classes pass their own type: class Pool : Singleton { Pool() : Singleton(typeid(Pool)) {} };
    // a second live object of the same class fails with std::logic_error.
    explicit Singleton(const std::type_info& concrete);

  private:
    struct Registry {
        // Reentrant: a constructor run under the lock registers itself under it too.
        std::recursive_mutex _lockObject;
        std::map<std::type_index, Singleton*> _singletonInstances;
    };
    static Registry& Instances();

    std::type_index _concrete;
};

template <class T>
T& Singleton::Instance() {
    Registry& registry = Instances();
    std::lock_guard lock(registry._lockObject);
    auto found = registry._singletonInstances.find(typeid(T));
    if (found == registry._singletonInstances.end()) {
        // Made here, it lives as long as the process, like every instance the registry hands out.
        T* made = new T();
        auto registered = registry._singletonInstances.find(typeid(T));
        if (registered == registry._singletonInstances.end() || registered->second != made) {
            delete made;
            throw std::logic_error("a singleton must register under its own class");
        }
        return *made;
    }
    return static_cast<T&>(*found->second);
}

}  // namespace Torvane::TVUL::Utils
