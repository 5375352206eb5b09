// Conversions between the engine's GLM types and Bullet's, for the physics sources that include Bullet.
#pragma once

#include "platform/math/Vector.h"

class btVector3;
class btQuaternion;
class btTransform;

namespace Engine::BulletMath {

btVector3 ToBullet(const Vector3& v);
btQuaternion ToBullet(const Quaternion& q);
btTransform ToBullet(const Vector3& position, const Quaternion& rotation);
Vector3 FromBullet(const btVector3& v);
Quaternion FromBullet(const btQuaternion& q);

}  // namespace Engine::BulletMath
