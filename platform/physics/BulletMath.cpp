// Conversions between the engine's GLM types and Bullet's.
#include "platform/physics/BulletMath.h"

#include <btBulletDynamicsCommon.h>

namespace Engine::BulletMath {

// Copies components one by one with no change of axis or scale, so a value sent to Bullet and back
// comes out the same.
btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

Quaternion FromBullet(const btQuaternion& q) {
    // The engine's quaternion constructor takes w first, Bullet's takes it last: identity is (1,
    // 0, 0, 0) here and (0, 0, 0, 1) there.
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

}  // namespace Engine::BulletMath
