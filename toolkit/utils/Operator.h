// Truth test for the in-house plain objects: an object that exists tests true, a null one false.
#pragma once

namespace HXUL::Utils {

class Operator {
  public:
    virtual ~Operator() = default;

    explicit operator bool() const noexcept { return true; }
    bool operator!() const noexcept { return false; }

    // The same test where the object is reached through a pointer that may be null.
    static bool Exists(const Operator* value) noexcept { return value != nullptr; }

  protected:
    Operator() = default;
    Operator(const Operator&) = default;
    Operator& operator=(const Operator&) = default;
};

}  // namespace HXUL::Utils
