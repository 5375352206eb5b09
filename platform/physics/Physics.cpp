// The game's way into the current runtime's physics world.
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace Engine {

// Forwards each call to the physics world of the current runtime and keeps no state of its own.
// The world is looked up afresh on every call, so a change of runtime takes effect at once.
Vector3 Physics::Gravity() {
    return PhysicsWorld::Current().Gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Current().SetGravity(gravity);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, hit);
}

// Passes an infinite distance, which the world cuts to its RAY_LIMIT before it works out the end
// of the ray.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit) {
    return PhysicsWorld::Current().Raycast(origin, direction, INFINITE_DISTANCE, hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    return PhysicsWorld::Current().Raycast(ray.origin, ray.direction, maxDistance, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit) {
    return PhysicsWorld::Current().Raycast(ray.origin, ray.direction, INFINITE_DISTANCE, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

}  // namespace Engine
