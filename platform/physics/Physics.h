// The game's way into the current runtime's physics world: gravity and ray casts.
#pragma once

#include <limits>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/math/Vector.h"
#include "platform/physics/RaycastHit.h"

namespace Engine {

class Physics {
  public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    // (0, -9.81, 0) until set.
    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);

    // The nearest collider, trigger or solid, that the ray enters within maxDistance; a collider the
    // origin lies inside is passed through. A zero direction hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit);
    // The same along a ray, a camera pick for instance.
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
    static bool Raycast(const Ray& ray, RaycastHit& hit);
    // Every collider the ray enters, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = INFINITE_DISTANCE);
    // Ray casts see colliders where the last physics step left them; this moves them to where their
    // objects stand now.
    static void SyncTransforms();
};

}  // namespace Engine
