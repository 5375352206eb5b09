// The game's door to the device's vibrator.
#pragma once

#include <cstdint>

namespace HXUL::Utils {

class Vibrator {
  public:
    // iosSoundID belongs to the other mobile platform's system sounds and is not used here.
    static void Vibrate(std::int64_t milliseconds, int iosSoundID);
    // System sounds exist only on the other mobile platform: nothing happens.
    static void PlaySystemSound(int soundId);
};

}  // namespace HXUL::Utils
