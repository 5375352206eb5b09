// Where raw pointer events go: the window backend and scripted input push, the input service folds them.
#pragma once

#include "platform/math/Vector.h"

namespace Engine {

class InputEventSink {
  public:
    enum class TouchAction { Down, Move, Up, Cancel };

    virtual ~InputEventSink() = default;

    // Positions in pixels, y growing upward.
    virtual void PushTouch(int fingerId, TouchAction action, Vector2 position) = 0;
    virtual void PushMouseButton(int button, bool down, Vector2 position) = 0;
    virtual void PushMouseMove(Vector2 position) = 0;
    virtual void PushMouseWheel(float delta) = 0;
};

}  // namespace Engine
