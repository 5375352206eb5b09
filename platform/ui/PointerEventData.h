// What a pointer handler is told: which pointer, where, and what it pressed.
#pragma once

#include "platform/math/Vector.h"
#include "platform/ui/RaycastResult.h"

namespace Engine {

class GameObject;

struct PointerEventData {
    // The touch's finger id, or -1 for the mouse.
    int pointerId = 0;
    // Screen pixels, y growing upward.
    Vector2 position{0.f};
    // Movement since the previous frame.
    Vector2 delta{0.f};
    Vector2 pressPosition{0.f};
    // The topmost element under the pointer when the event was raised, if any.
    RaycastResult pointerCurrentRaycast;
    // The element the pointer went down on.
    GameObject* pointerPress = nullptr;
};

}  // namespace Engine
