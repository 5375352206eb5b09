// Rotations in the game's conventions.
#include "platform/math/Rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

namespace Engine {
namespace {

// Builds quaternions from angles, axes and directions, reads angles back out of them, and blends
// between them. Public angles are in degrees and are converted to radians only around the glm
// calls. Directions too short to normalize give the identity instead of a division by zero.
// RotateTowards is built on Angle and Slerp.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0.f) wrapped += 360.f;
    // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360 in a float, which would
    // fall outside [0, 360).
    return wrapped >= 360.f ? 0.f : wrapped;
}

}  // namespace

Quaternion Rotation::Euler(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    const Quaternion qx = glm::angleAxis(r.x, VECTOR3_RIGHT);
    const Quaternion qy = glm::angleAxis(r.y, VECTOR3_UP);
    const Quaternion qz = glm::angleAxis(r.z, VECTOR3_FORWARD);
    // The matrix entries read in ToEuler depend on this order of factors; change both together.
    return qy * qx * qz;
}

Vector3 Rotation::ToEuler(const Quaternion& rotation) {
    // m[column][row] of R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same line and only their combination
        // is known. z is set to 0 and y takes it all: Euler(90, 30, 10) comes back as about (90,
        // 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion Rotation::AngleAxis(float degrees, const Vector3& axis) {
    const float length = glm::length(axis);
    if (length < 1e-8f) return QUATERNION_IDENTITY;
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

Quaternion Rotation::LookRotation(const Vector3& forward, const Vector3& up) {
    const float length = glm::length(forward);
    if (length < 1e-8f) return QUATERNION_IDENTITY;
    const Vector3 z = forward / length;
    Vector3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Up parallel to forward: any perpendicular right will do.
        x = glm::cross(std::abs(z.y) < 0.9f ? VECTOR3_UP : VECTOR3_RIGHT, z);
    }
    x = glm::normalize(x);
    // z and x are perpendicular unit vectors, so y already has length 1.
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Rotation::FromToRotation(const Vector3& from, const Vector3& to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-8f) return QUATERNION_IDENTITY;
    return glm::rotation(from / glm::length(from), to / glm::length(to));
}

Quaternion Rotation::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.f, 1.f)));
}

float Rotation::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value. The cap at 1 keeps rounding from
    // making acos return NaN.
    const float dot = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    return glm::degrees(2.f * std::acos(dot));
}

Quaternion Rotation::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle < 1e-4f) return to;
    // For rotations 90 degrees apart and a limit of 30, t is 1/3. The early return above avoids
    // dividing by an angle near zero.
    return Slerp(from, to, std::min(1.f, maxDegrees / angle));
}

}  // namespace Engine
