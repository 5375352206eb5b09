// The error for authored data that cannot be used; its message names the file, the field and the fault.
#pragma once

#include <stdexcept>

namespace Engine {

class DataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
