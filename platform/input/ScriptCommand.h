// One line of an input script: what happens to touch 0 or the application, and when.
#pragma once

#include <string>

#include "platform/math/Vector.h"

namespace Engine {

struct ScriptCommand {
    enum class Kind { Down, Move, Up, Tap, Press, Pause, Resume, Quit };

    double time = 0.0;
    Kind kind = Kind::Down;
    // Down, Move and Tap: pixels, y growing upward.
    Vector2 position{0.f};
    // Press: the scene object name of the button.
    std::string name;
    // Line in the script, from 1, for messages.
    int line = 0;
};

}  // namespace Engine
