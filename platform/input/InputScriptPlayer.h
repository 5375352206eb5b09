// Replays an input script as touch 0 and application notices, each command in the first frame it is due.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputScript.h"
#include "platform/input/InputSource.h"
#include "platform/input/ScriptClock.h"

namespace Engine {

class InputScriptPlayer final : public InputSource {
  public:
    static constexpr int FINGER_ID = 0;
    // The screen point to tap for "press NAME", or none when no active, interactable button has that name.
    using PressLocator = std::function<std::optional<Vector2>(const std::string& name)>;

    InputScriptPlayer(const InputScript& script, ScriptClock clock, PressLocator locator);

    // Taps lift one frame after they went down.
    void Poll(InputEventSink& sink) override;
    bool Finished() const { return _next == _commands.size() && !_pendingUp; }

  private:
    double Now() const;
    void Run(const ScriptCommand& command, InputEventSink& sink);
    void PutDown(Vector2 position, InputEventSink& sink);
    void LiftPendingTap(InputEventSink& sink);

    std::string _sourceName;
    std::vector<ScriptCommand> _commands;
    std::size_t _next = 0;
    ScriptClock _clock;
    PressLocator _locator;
    Vector2 _lastPosition{0.f};
    std::optional<Vector2> _pendingUp;
};

}  // namespace Engine
