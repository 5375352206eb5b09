// Fits the game's screen into the window at its own aspect, bars on the sides or above and below.
#pragma once

#include "platform/math/Vector.h"

namespace Render {

// In drawable pixels, origin bottom-left, as glViewport takes it.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Viewport&, const Viewport&) = default;
};

class Letterbox {
  public:
    // The largest centred area of the screen's aspect inside the drawable.
    static Viewport Fit(int drawableWidth, int drawableHeight, int screenWidth, int screenHeight);
    // A window point (drawable pixels, origin top-left, y down) as a screen pixel (origin bottom-left,
    // y up); points on the bars land outside the screen.
    static Engine::Vector2 ToScreen(Engine::Vector2 drawablePoint, int drawableHeight,
                                    const Viewport& viewport, Engine::Vector2 screen);
};

}  // namespace Render
