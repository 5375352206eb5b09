// Conversions between screen points and UI rectangles of screen canvases.
#pragma once

#include "platform/math/Vector.h"

namespace Engine {

class RectTransform;

// A screen point is taken straight into the screen (along +z) onto the rectangle's plane, so rotated and
// scaled elements convert exactly. Each call first brings the rectangle's canvas up to the screen size.
class RectTransformUtility {
  public:
    // False when the rectangle's plane is edge-on to the screen or collapsed to nothing.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
};

}  // namespace Engine
