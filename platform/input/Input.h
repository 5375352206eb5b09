// The frame's touches and mouse, read from the current runtime's input service.
#pragma once

#include "platform/input/Touch.h"

namespace Engine {

class InputService;

class Input {
  public:
    static int TouchCount();
    // Index in [0, TouchCount()), in the order the fingers came down.
    static Touch GetTouch(int index);

    // Button 0 is the left button.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, y growing upward.
    static Vector2 MousePosition();
    // Wheel movement this frame; positive away from the user.
    static float MouseWheel();

    static InputService& Service();
};

}  // namespace Engine
