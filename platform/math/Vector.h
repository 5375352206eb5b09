// Vector, rotation and colour types of the game's frame: x right, y up, z forward.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Vector3 VECTOR3_ZERO{0.f, 0.f, 0.f};
inline constexpr Vector3 VECTOR3_ONE{1.f, 1.f, 1.f};
inline constexpr Vector3 VECTOR3_RIGHT{1.f, 0.f, 0.f};
inline constexpr Vector3 VECTOR3_UP{0.f, 1.f, 0.f};
inline constexpr Vector3 VECTOR3_FORWARD{0.f, 0.f, 1.f};
inline const Quaternion QUATERNION_IDENTITY{1.f, 0.f, 0.f, 0.f};

}  // namespace Engine
