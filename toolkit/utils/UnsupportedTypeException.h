// A type the operation cannot handle.
#pragma once

#include "toolkit/utils/TVULException.h"

namespace Torvane::TVUL::Utils {

// Reports through the TVULException base, so a handler for that base catches it along with its
// sibling exceptions.
class UnsupportedTypeException : public TVULException {
  public:
    // Without a message, what() returns the class name.
    UnsupportedTypeException() : TVULException("UnsupportedTypeException") {}
    explicit UnsupportedTypeException(const std::string& message) : TVULException(message) {}
    UnsupportedTypeException(const std::string& message, std::exception_ptr inner)
        : TVULException(message, std::move(inner)) {}
};

}  // namespace Torvane::TVUL::Utils
