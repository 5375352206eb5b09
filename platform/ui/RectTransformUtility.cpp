// Screen and rectangle conversions.
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Engine {
namespace {

// Maps screen points onto an element by meeting its plane with a line along z. The world point is
// found first, then taken into the element's local space, and the hit test compares that with the
// local rectangle. A failure at any stage passes up as false, so an element that can't be
// converted is not hit.
constexpr float EDGE_ON = 1e-6f;

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    // Comes before any Transform is read, since the canvas update can change the positions used
    // below.
    if (Canvas* canvas = Canvas::RootOf(rect.GetGameObject())) canvas->Refresh();
    const Transform& transform = rect.GetTransform();
    const Vector3 origin = transform.Position();
    const Vector3 normal = transform.TransformDirection(VECTOR3_FORWARD);
    const float facing = glm::dot(VECTOR3_FORWARD, normal);
    // The absolute value lets elements turned away from the screen convert too. A NaN passes the
    // comparison with EDGE_ON, so the normal needs its own finite check.
    if (std::abs(facing) < EDGE_ON || !IsFinite(normal)) return false;
    const Vector3 start(screenPoint, 0.f);
    // Distance along z to the plane: an unrotated element at depth 5 gives 5, and one behind the
    // start gives a negative distance, which is just as valid.
    const float along = glm::dot(origin - start, normal) / facing;
    worldPoint = start + VECTOR3_FORWARD * along;
    return IsFinite(worldPoint);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
    const Vector3 local = rect.GetTransform().InverseTransformPoint(world);
    // A Transform scaled to zero has no usable inverse; localPoint is left untouched then.
    if (!IsFinite(local)) return false;
    localPoint = Vector2(local);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.GetRect().Contains(local);
}

}  // namespace Engine
