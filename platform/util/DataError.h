// The one error type for authored data that cannot be used: the message names the file, the field and the
// fault.
#pragma once

#include <stdexcept>

namespace Engine {

class DataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
