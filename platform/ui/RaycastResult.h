// One UI element under a screen point.
#pragma once

#include "platform/math/Vector.h"

namespace Engine {

class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    // Position in draw order over all canvases; higher is drawn later, above.
    int drawIndex = 0;
    Vector2 screenPosition{0.f};
};

}  // namespace Engine
