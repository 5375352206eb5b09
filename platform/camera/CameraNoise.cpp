// The noise of a virtual camera.
#include "platform/camera/CameraNoise.h"

#include <limits>

#include "platform/camera/SmoothNoise.h"
#include "platform/math/Rotation.h"
#include "platform/util/Random.h"

namespace Engine {

CameraNoise::Offset CameraNoise::Sample(float deltaTime) {
    _time += static_cast<double>(deltaTime) * _frequency * _frequencyGain;
    const Vector3 move{Channel(0), Channel(1), Channel(2)};
    const Vector3 turn{Channel(3), Channel(4), Channel(5)};
    return {move * _positionAmplitude * _amplitudeGain,
            Rotation::Euler(turn * _rotationAmplitude * _amplitudeGain)};
}

void CameraNoise::Awake() {
    if (!_seed) _seed = static_cast<std::uint32_t>(Random::Range(0, std::numeric_limits<int>::max()));
}

float CameraNoise::Channel(int channel) const {
    // Each channel its own stream, shifted so they do not all pass zero together.
    constexpr std::uint32_t STREAM = 0x9E3779B9u;
    const SmoothNoise noise(Seed() * 6u + static_cast<std::uint32_t>(channel) * STREAM);
    return noise.Sample(_time + 0.37 * channel);
}

}  // namespace Engine
