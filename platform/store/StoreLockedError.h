// Raised when another process already holds the saved data of a data directory.
#pragma once

#include <stdexcept>

namespace Engine {

class StoreLockedError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
