// A solid contact as one side sees it: the other collider and body, where they touch, how fast they met.
#pragma once

#include <vector>

#include "platform/math/Vector.h"

namespace Engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point{0.f};
    // Points away from the other collider, toward the one receiving the contact.
    Vector3 normal{0.f};
    // Negative while the shapes overlap.
    float separation = 0.f;
};

struct Collision {
    Collider* collider = nullptr;
    // The other collider's body, or null for a static collider.
    Rigidbody* rigidbody = nullptr;
    std::vector<ContactPoint> contacts;
    // The other side's velocity minus this side's, just before the step that brought them together.
    Vector3 relativeVelocity{0.f};
};

}  // namespace Engine
