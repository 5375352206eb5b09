// How Rigidbody::AddForce applies its vector: over the next step, or at once.
#pragma once

namespace Engine {

enum class ForceMode {
    // Newtons, spread over the next physics step.
    Force,
    // Metres per second squared over the next step, whatever the mass.
    Acceleration,
    // Newton seconds, at once: the velocity changes by impulse / mass.
    Impulse,
    // Metres per second, at once, whatever the mass.
    VelocityChange,
};

}  // namespace Engine
