// Letterbox arithmetic.
#include "render/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Render {

// Fit scales the screen by the smaller of the two axis ratios and centres it; ToScreen undoes that
// placement for a point. A 540x960 screen in a 1000x960 drawable gets scale 1 and x = (1000 - 540)
// / 2 = 230.
Viewport Letterbox::Fit(int drawableWidth, int drawableHeight, int screenWidth, int screenHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return {};
    const double scale = std::min(static_cast<double>(drawableWidth) / screenWidth,
                                  static_cast<double>(drawableHeight) / screenHeight);
    const int width = std::clamp(static_cast<int>(std::lround(screenWidth * scale)), 1, drawableWidth);
    const int height = std::clamp(static_cast<int>(std::lround(screenHeight * scale)), 1, drawableHeight);
    return {(drawableWidth - width) / 2, (drawableHeight - height) / 2, width, height};
}

Engine::Vector2 Letterbox::ToScreen(Engine::Vector2 drawablePoint, int drawableHeight,
                                    const Viewport& viewport, Engine::Vector2 screen) {
    // Flips y first, since the viewport counts from the bottom: in that drawable, (230, 960)
    // becomes upward 0 and lands on screen pixel (0, 0).
    const float upward = static_cast<float>(drawableHeight) - drawablePoint.y;
    return {
        (drawablePoint.x - static_cast<float>(viewport.x)) * screen.x / static_cast<float>(viewport.width),
        (upward - static_cast<float>(viewport.y)) * screen.y / static_cast<float>(viewport.height)};
}

}  // namespace Render
