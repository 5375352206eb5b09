// Common base of the utility library's failures: a message and, optionally, the failure that caused it.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Torvane::TVUL::Utils {

class TVULException : public std::logic_error {
  public:
    explicit TVULException(const std::string& message) : std::logic_error(message) {}
    TVULException(const std::string& message, std::exception_ptr inner)
        : std::logic_error(message), _inner(std::move(inner)) {}

    // Null when this failure was raised on its own.
    const std::exception_ptr& InnerException() const noexcept { return _inner; }

  private:
    std::exception_ptr _inner;
};

}  // namespace Torvane::TVUL::Utils
