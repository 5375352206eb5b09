// The desktop vibrator: a record of every vibration, passed on to a controller's rumble when there is one.
#include "platform/services/LocalVibrator.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace Engine {

void LocalVibrator::Vibrate(std::int64_t milliseconds) {
    _vibrations.push_back({Time::RealTimePrecise(), milliseconds});
    Debug::Log(fmt::format("Vibrator: {} ms", milliseconds));
    if (_rumble) _rumble(milliseconds);
}

}  // namespace Engine
