// The device's vibrator as the game sees it.
#pragma once

#include <cstdint>

namespace Engine {

class VibratorAgent {
  public:
    virtual ~VibratorAgent() = default;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
};

}  // namespace Engine
