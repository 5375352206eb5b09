// Base of the in-house plain objects, which test true while they exist.
#pragma once

namespace HXUL::Utils {

class Operator {
  public:
    virtual ~Operator() = default;

    // An object that exists is true; the false case is the null pointer to it (see Exists).
    explicit operator bool() const noexcept { return true; }
    static bool Exists(const Operator* object) noexcept { return object != nullptr; }
};

}  // namespace HXUL::Utils
