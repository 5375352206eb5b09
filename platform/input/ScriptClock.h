// Which clock an input script's SECONDS count: game time headless, real time in a window.
#pragma once

namespace Engine {

enum class ScriptClock { GameTime, RealTime };

}  // namespace Engine
