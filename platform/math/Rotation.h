// Rotations in the game's conventions: degrees, Euler order z then x then y, look rotations.
#pragma once

#include "platform/math/Vector.h"

namespace Engine {

class Rotation {
  public:
    static Quaternion Euler(const Vector3& degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    // Angles in [0, 360) that Euler() turns back into the same rotation.
    static Vector3 ToEuler(const Quaternion& rotation);
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Forward onto z, up as close to y as forward allows; identity for a zero forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = VECTOR3_UP);
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    static float Angle(const Quaternion& a, const Quaternion& b);
};

}  // namespace Engine
