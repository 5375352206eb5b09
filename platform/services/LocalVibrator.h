// The desktop vibrator: records each vibration and, when the window build attached one, rumbles a game
// controller.
#pragma once

#include <functional>
#include <vector>

#include "platform/services/VibratorAgent.h"

namespace Engine {

class LocalVibrator final : public VibratorAgent {
  public:
    struct Vibration {
        double realTime;
        std::int64_t milliseconds;
    };
    using Rumble = std::function<void(std::int64_t milliseconds)>;

    void Vibrate(std::int64_t milliseconds) override;
    void SetRumble(Rumble rumble) { _rumble = std::move(rumble); }
    const std::vector<Vibration>& Vibrations() const { return _vibrations; }

  private:
    std::vector<Vibration> _vibrations;
    Rumble _rumble;
};

}  // namespace Engine
