// One live particle of a particle system, in the system's simulation space.
#pragma once

#include "platform/math/Vector.h"

namespace Engine {

struct Particle {
    Vector3 position{0.f};
    Vector3 velocity{0.f};
    Color color;
    float size = 1.f;
    float age = 0.f;
    float lifetime = 1.f;
};

}  // namespace Engine
