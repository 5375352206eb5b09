// An operation the object does not allow in its current state; the library's not-supported failure.
#pragma once

#include "toolkit/utils/TVULException.h"

namespace Torvane::TVUL::Utils {

class UnsupportedOperationException : public TVULException {
  public:
    UnsupportedOperationException() : TVULException("UnsupportedOperationException") {}
    explicit UnsupportedOperationException(const std::string& message) : TVULException(message) {}
    UnsupportedOperationException(const std::string& message, std::exception_ptr inner)
        : TVULException(message, std::move(inner)) {}
};

}  // namespace Torvane::TVUL::Utils
