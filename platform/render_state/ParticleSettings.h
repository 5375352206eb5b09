// The authored values of a particle system: timing, emission, start values and emitter shape.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector.h"

namespace Engine {

struct ParticleBurst {
    float time = 0.f;
    int count = 0;
};

enum class ParticleSpace { Local, World };

// What a system does once it has stopped and its last particle has died.
enum class ParticleStopAction { None, Disable, Destroy };

struct ParticleSettings {
    float duration = 5.f;
    bool loop = true;
    bool playOnAwake = true;
    // Before the first emission after Play.
    float startDelay = 0.f;
    float startLifetime = 5.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    Color startColor;
    // Multiplies the world's downward pull of 9.81.
    float gravityModifier = 0.f;
    int maxParticles = 1000;
    // Particles per second while emitting.
    float emissionRate = 10.f;
    // Times within each cycle of duration.
    std::vector<ParticleBurst> bursts;
    // Half angle in degrees of the cone around the object's up axis; 180 sends particles every way.
    float shapeAngle = 25.f;
    // Particles start up to this far out along their direction.
    float shapeRadius = 1.f;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    ParticleStopAction stopAction = ParticleStopAction::None;
    // 0 takes a fresh seed for each system.
    std::uint32_t randomSeed = 0;
};

}  // namespace Engine
