// The game's door to the device's vibrator, through the device services.
#include "services/vibration/Vibrator.h"

#include "platform/services/DeviceServices.h"

namespace HXUL::Utils {

void Vibrator::Vibrate(std::int64_t milliseconds, int) {
    Engine::DeviceServices::Get().Vibrator().Vibrate(milliseconds);
}

void Vibrator::PlaySystemSound(int) {}

}  // namespace HXUL::Utils
