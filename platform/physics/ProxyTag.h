// What a Bullet object stands for, kept in its user pointer: a collider, or a dynamic body's colliders.
#pragma once

#include <cstdint>

namespace Engine {

class Collider;
struct RigidbodyProxy;

struct ProxyTag {
    // Set for a collider's own object.
    Collider* collider = nullptr;
    // Set for a dynamic body, whose compound shape holds its solid colliders.
    RigidbodyProxy* body = nullptr;
    // The attached rigid body's id; 0 for a static collider.
    std::uint32_t bodyId = 0;
    bool trigger = false;
    bool dynamic = false;

    // The collider behind a contact or ray hit on this object; childIndex picks the part of a body.
    Collider* ColliderAt(int childIndex) const;

    // Whether a pair can report anything: a trigger with a body on either side, or solids with a
    // dynamic body among them. Parts of one body never pair.
    static bool Interact(const ProxyTag& a, const ProxyTag& b);
    // Whether this step's contact of the pair can matter: a solid pair moves bodies, a trigger pair
    // only tells components, so it needs one that listens on either side.
    static bool Heard(const ProxyTag& a, const ProxyTag& b);

  private:
    bool HasListener() const;
};

}  // namespace Engine
