// An initialisation that ran into itself.
#pragma once

#include "toolkit/utils/TVULException.h"

namespace Torvane::TVUL::Utils {

// An exception type that carries its own name as the default message, or the caller's message,
// optionally with the inner exception that led to it.
class ClosedLoopException : public TVULException {
  public:
    ClosedLoopException() : TVULException("ClosedLoopException") {}
    explicit ClosedLoopException(const std::string& message) : TVULException(message) {}
    ClosedLoopException(const std::string& message, std::exception_ptr inner)
        : TVULException(message, std::move(inner)) {}
};

}  // namespace Torvane::TVUL::Utils
