// One finger's state in the current frame; a default record is all zero.
#pragma once

#include "platform/input/TouchPhase.h"
#include "platform/math/Vector.h"

namespace Engine {

struct Touch {
    int fingerId = 0;
    // Pixels, y growing upward.
    Vector2 position{0.f};
    // Movement since the previous frame.
    Vector2 deltaPosition{0.f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
