// The noise of a virtual camera.
#include "platform/camera/CameraNoise.h"

#include "platform/camera/SmoothNoise.h"
#include "platform/math/Rotation.h"

namespace Engine {

CameraNoise::Offset CameraNoise::Sample(float deltaTime) {
    _time += static_cast<double>(deltaTime) * _frequency * _frequencyGain;
    const Vector3 move{Channel(0), Channel(1), Channel(2)};
    const Vector3 turn{Channel(3), Channel(4), Channel(5)};
    return {move * _positionAmplitude * _amplitudeGain,
            Rotation::Euler(turn * _rotationAmplitude * _amplitudeGain)};
}

float CameraNoise::Channel(int channel) const {
    // Each channel its own stream, shifted so they do not all pass zero together.
    constexpr std::uint32_t STREAM = 0x9E3779B9u;
    const SmoothNoise noise(_seed * 6u + static_cast<std::uint32_t>(channel) * STREAM);
    return noise.Sample(_time + 0.37 * channel);
}

}  // namespace Engine
