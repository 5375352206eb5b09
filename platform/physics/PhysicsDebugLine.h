// One segment of a collider outline for the physics debug overlay.
#pragma once

#include "platform/math/Vector.h"

namespace Engine {

struct PhysicsDebugLine {
    Vector3 from{0.f};
    Vector3 to{0.f};
    Color color;
};

}  // namespace Engine
