// The one path every engine hook is called through: a throwing hook fails that call only.
#pragma once

#include <exception>
#include <typeinfo>

namespace Engine {

class HookGuard {
  public:
    // Runs call; an exception is logged with the owner's type and the hook's name, and the flow goes on.
    template <class Owner, class Call>
    static void Invoke(const Owner& owner, const char* hook, Call&& call) noexcept {
        try {
            call();
        } catch (const std::exception& failure) {
            Report(typeid(owner), hook, failure.what());
        } catch (...) {
            Report(typeid(owner), hook, "an exception of unknown type");
        }
    }

  private:
    static void Report(const std::type_info& type, const char* hook, const char* what) noexcept;
};

}  // namespace Engine
