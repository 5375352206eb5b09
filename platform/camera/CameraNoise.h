// The noise of a virtual camera: a seeded, smooth shake of its position and rotation, scaled by gains.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace Engine {

class CameraNoise : public Cloneable<CameraNoise, Component> {
  public:
    struct Offset {
        // In the camera's own frame.
        Vector3 position{0.f};
        Quaternion rotation{1.f, 0.f, 0.f, 0.f};
    };

    // Scales every amplitude; 0 is still. The run camera's shake tweens it down to 0.
    float AmplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }
    // Scales how fast the noise changes.
    float FrequencyGain() const { return _frequencyGain; }
    void SetFrequencyGain(float gain) { _frequencyGain = gain; }
    // Largest offsets at gain 1: world units along the camera's axes, and degrees about them.
    const Vector3& PositionAmplitude() const { return _positionAmplitude; }
    void SetPositionAmplitude(const Vector3& amplitude) { _positionAmplitude = amplitude; }
    const Vector3& RotationAmplitude() const { return _rotationAmplitude; }
    void SetRotationAmplitude(const Vector3& degrees) { _rotationAmplitude = degrees; }
    // Changes per second at frequency gain 1.
    float Frequency() const { return _frequency; }
    void SetFrequency(float hertz) { _frequency = hertz; }
    // Drawn from the engine's random generator when the component wakes, unless set before.
    std::uint32_t Seed() const { return _seed.value_or(0); }
    void SetSeed(std::uint32_t seed) { _seed = seed; }

    // Moves the noise on by deltaTime and reads it.
    Offset Sample(float deltaTime);

  protected:
    void Awake() override;

  private:
    float Channel(int channel) const;

    float _amplitudeGain = 1.f;
    float _frequencyGain = 1.f;
    Vector3 _positionAmplitude{0.f};
    Vector3 _rotationAmplitude{1.f, 1.f, 1.f};
    float _frequency = 1.f;
    std::optional<std::uint32_t> _seed;
    double _time = 0.0;
};

}  // namespace Engine
