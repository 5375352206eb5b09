// What a ray cast found: where it struck, the surface normal there, how far along the ray, and what.
#pragma once

#include "platform/math/Vector.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0.f;
    Collider* collider = nullptr;
};

}  // namespace Engine
