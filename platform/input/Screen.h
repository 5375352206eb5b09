// The screen's size in pixels; 1080 x 1920 until the window or the command line sets it.
#pragma once

#include "platform/core/RuntimeState.h"
#include "platform/math/Vector.h"

namespace Engine {

class Screen {
  public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;

    static int Width() { return State().width; }
    static int Height() { return State().height; }
    static Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    // Both sides must be positive.
    static void SetSize(int width, int height);

  private:
    // Set before the runtime starts (from the command line), it holds for every runtime after.
    struct Pixels {
        static constexpr bool FROM_LAUNCH = true;
        int width = DEFAULT_WIDTH;
        int height = DEFAULT_HEIGHT;
    };
    static Pixels& State() { return RuntimeState::Get<Pixels>(); }
};

}  // namespace Engine
