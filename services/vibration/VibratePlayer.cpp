// Playing a vibration effect: setting first, then the table, then the device.
#include "services/vibration/VibratePlayer.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "services/vibration/Vibrator.h"

namespace Utility::Vibrate {

void VibratePlayer::Play(std::string_view key) const {
    if (!_readSettings()) return;
    const VibrateDatum* datum = _vibrateDB.Load(key);
    if (datum == nullptr) throw std::out_of_range("key: no vibration effect '" + std::string(key) + "'");
    // Seconds to whole milliseconds, the fraction dropped: 0.0125 s vibrates for 12 ms.
    const float milliseconds = datum->AndroidVibrateTime() * 1000.f;
    HXUL::Utils::Vibrator::Vibrate(static_cast<std::int64_t>(milliseconds), datum->IosSoundId());
}

}  // namespace Utility::Vibrate
