// A value the operation cannot handle.
#pragma once

#include "toolkit/utils/TVULException.h"

namespace Torvane::TVUL::Utils {

// Shares only its bases with UnsupportedTypeException, so a handler for that class does not catch
// this one.
class UnsupportedValueException : public TVULException {
  public:
    UnsupportedValueException() : TVULException("UnsupportedValueException") {}
    explicit UnsupportedValueException(const std::string& message) : TVULException(message) {}
    // A null inner reads the same as no cause.
    UnsupportedValueException(const std::string& message, std::exception_ptr inner)
        : TVULException(message, std::move(inner)) {}
};

}  // namespace Torvane::TVUL::Utils
