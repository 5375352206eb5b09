// Util's camera helpers: fields of view and taps cast into the physics scene.
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/camera/Camera.h"
#include "platform/core/DebugDraw.h"
#include "platform/physics/Physics.h"
#include "toolkit/util/Util.h"
#include "toolkit/util/UtilRayCastResult.h"

namespace {
// Converts fields of view and casts screen taps into the physics scene. TapRaycast draws its ray
// whether or not it hits, and this length limits only the drawn line, not the cast.
constexpr float TAP_RAY_DRAW_LENGTH = 100.f;
constexpr Engine::Color TAP_RAY_COLOR{1.f, 0.f, 0.f, 1.f};
}  // namespace

float Util::GetVerticalFovFromHorizontal(float ratio, const Engine::Camera& camera) {
    // The aspect divides the tangent of the half angle, not the angle: 90 degrees at aspect 2
    // gives 2 * atan(0.5), about 53.1 degrees.
    return glm::degrees(2.f * std::atan(std::tan(glm::radians(ratio) / 2.f) / camera.Aspect()));
}

Util::RayCastResult Util::TapRaycast(const Engine::Camera& camera, const Engine::Vector2& screenPoint) {
    const Engine::Ray ray = camera.ScreenPointToRay(screenPoint);
    Engine::DebugDraw::DrawRay(ray.origin, ray.direction * TAP_RAY_DRAW_LENGTH, TAP_RAY_COLOR);
    RayCastResult result;
    result.isHit = Engine::Physics::Raycast(ray, result.Hit);
    return result;
}
