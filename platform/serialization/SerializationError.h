// Raised when stored text cannot be read back as the expected value, or a value cannot be written.
#pragma once

#include <stdexcept>

namespace Engine {

class SerializationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
