// Something used before it was loaded.
#pragma once

#include "toolkit/utils/TVULException.h"

namespace Torvane::TVUL::Utils {

// Carries a message and an optional cause to handlers, which can also catch it as TVULException or
// std::logic_error.
class NotLoadedException : public TVULException {
  public:
    NotLoadedException() : TVULException("NotLoadedException") {}
    explicit NotLoadedException(const std::string& message) : TVULException(message) {}
    // InnerException() hands this cause back.
    NotLoadedException(const std::string& message, std::exception_ptr inner)
        : TVULException(message, std::move(inner)) {}
};

}  // namespace Torvane::TVUL::Utils
