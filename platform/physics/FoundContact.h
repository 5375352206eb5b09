// One contact point the last physics step found between two colliders, seen from collider a.
#pragma once

#include "platform/math/Vector.h"
#include "platform/physics/Collision.h"

namespace Engine {

class Collider;

struct FoundContact {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    // Its normal points from b toward a.
    ContactPoint point;
    // b's velocity minus a's, before the step; solid contacts only.
    Vector3 relativeVelocity{0.f};
};

}  // namespace Engine
