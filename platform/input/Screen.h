// The screen's size in pixels; 1080 x 1920 until the window or the command line sets it.
#pragma once

#include "platform/math/Vector.h"

namespace Engine {

class Screen {
  public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;

    static int Width() { return _width; }
    static int Height() { return _height; }
    static Vector2 Size() { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    // Both sides must be positive.
    static void SetSize(int width, int height);

  private:
    static inline int _width = DEFAULT_WIDTH;
    static inline int _height = DEFAULT_HEIGHT;
};

}  // namespace Engine
