// Util's geometry helpers: wrapped indices, circumcentres, 2D angles and rotations, scales, colours.
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "toolkit/util/Util.h"

namespace {
// Stateless maths helpers that take and return angles in degrees, turning to radians only around
// the trigonometric calls. Positive angles run clockwise from +y, or from +z towards +x on the XZ
// plane. The angle readers and the rotations share this convention: (1, 0) reads as 90, and
// rotating (0, 1) by 90 gives (1, 0) again.
constexpr float RAD_TO_DEG = 57.29578f;
constexpr float DEG_TO_RAD = 1.f / RAD_TO_DEG;
}  // namespace

int Util::GetLoopID(int id, int length) {
    if (length < 0) throw std::invalid_argument("GetLoopID needs a length of 0 or more");
    // Returned as it is, since the remainder below would divide by zero.
    if (length == 0) return id;
    const int remainder = id % length;
    // The remainder takes the sign of id, so -1 with length 5 gives -1 and is lifted to 4.
    return remainder < 0 ? remainder + length : remainder;
}

Engine::Vector3 Util::CalcCircumcenter(const Engine::Vector3& A, const Engine::Vector3& B,
                                       const Engine::Vector3& C) {
    const float a2 = glm::dot(B - C, B - C);
    const float b2 = glm::dot(C - A, C - A);
    const float c2 = glm::dot(A - B, A - B);
    // Barycentric weight of A, from squared side lengths. With squared sides 9, 16 and 25 the
    // weights are 288, 288 and 0, which gives the midpoint of AB, as a right angle at C requires.
    const float wA = a2 * (b2 + c2 - a2);
    const float wB = b2 * (c2 + a2 - b2);
    const float wC = c2 * (a2 + b2 - c2);
    const float sum = wA + wB + wC;
    // Points on one line have no circumcentre, so their average stands in and the division by zero
    // is avoided.
    if (sum == 0.f) return (A + B + C) / 3.f;
    return (wA * A + wB * B + wC * C) / sum;
}

float Util::ConvertDir2Angle(const Engine::Vector2& direction) {
    return std::atan2(direction.x, direction.y) * RAD_TO_DEG;
}

float Util::Convert2Vec2Angle(const Engine::Vector2& direction, const Engine::Vector2& baseVec) {
    const Engine::Vector2& d = direction;
    const Engine::Vector2& b = baseVec;
    return std::atan2(d.x * b.y - d.y * b.x, d.x * b.x + d.y * b.y) * RAD_TO_DEG;
}

// Shifts the start angle by one turn so that interpolating to AfterAngle takes the short way: 350
// to 10 has m = -340 and returns -10, leaving 20 degrees to cover.
float Util::ModRotAngle(float PrevAngle, float AfterAngle) {
    const float m = std::fmod(AfterAngle - PrevAngle, 360.f);
    if (m > 180.f) return PrevAngle + 360.f;
    if (m < -180.f) return PrevAngle - 360.f;
    return PrevAngle;
}

Engine::Vector3 Util::ModRotVec(const Engine::Vector3& prevRot, const Engine::Vector3& afterRot) {
    return {ModRotAngle(prevRot.x, afterRot.x), ModRotAngle(prevRot.y, afterRot.y),
            ModRotAngle(prevRot.z, afterRot.z)};
}

Engine::Vector2 Util::RotateVector2(const Engine::Vector2& vec, float angle) {
    const float c = std::cos(angle * DEG_TO_RAD);
    const float s = std::sin(angle * DEG_TO_RAD);
    return {vec.x * c + vec.y * s, vec.y * c - vec.x * s};
}

Engine::Vector3 Util::RotateVector2XZ(const Engine::Vector3& vec, float angle) {
    const float c = std::cos(angle * DEG_TO_RAD);
    const float s = std::sin(angle * DEG_TO_RAD);
    return {vec.x * c + vec.z * s, vec.y, vec.z * c - vec.x * s};
}

Engine::Vector3 Util::GetDefaultScale(const Engine::Transform& parent) {
    const Engine::Vector3 scale = parent.LossyScale();
    Engine::Vector3 inverse{1.f};
    for (int axis = 0; axis < 3; ++axis) {
        // A flattened axis has no inverse and keeps 1; a scale of 2 gives 0.5.
        if (scale[axis] != 0.f) inverse[axis] = 1.f / scale[axis];
    }
    return inverse;
}

Engine::Color Util::CreateRGB255(float r, float g, float b, float a) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}
