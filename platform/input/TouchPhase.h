// Where a finger is in its life during one frame.
#pragma once

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace Engine
