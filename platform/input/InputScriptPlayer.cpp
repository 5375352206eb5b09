// Replaying input scripts.
#include "platform/input/InputScriptPlayer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Engine {
namespace {

// Frame times are floats summed in double: a command due at 1.0 must not slip to the next frame.
constexpr double DUE_SLACK = 1e-6;

}  // namespace

// Copies the name and the commands, so the script need not outlive the player.
InputScriptPlayer::InputScriptPlayer(const InputScript& script, ScriptClock clock, PressLocator locator)
    : _sourceName(script.SourceName()),
      _commands(script.Commands()),
      _clock(clock),
      _locator(std::move(locator)) {
    // Tests the member, because the parameter has already been moved from.
    if (!_locator) throw std::invalid_argument("an input script player needs a press locator");
    // Poll stops at the first command not yet due, so the list must be in time order. The sort is
    // stable to keep commands with equal times in the order written.
    std::stable_sort(_commands.begin(), _commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
}

double InputScriptPlayer::Now() const {
    return _clock == ScriptClock::GameTime ? Time::GameTimePrecise() : Time::RealTimePrecise();
}

void InputScriptPlayer::Poll(InputEventSink& sink) {
    // Must come before the loop: a tap from the previous poll lifts now, while one started below
    // stays down until the next poll.
    LiftPendingTap(sink);
    const double now = Now();
    while (_next < _commands.size() && _commands[_next].time <= now + DUE_SLACK) {
        // _next moves on before the command runs, so a command that throws is not run again. After
        // a long frame, several commands can run in one poll.
        Run(_commands[_next++], sink);
    }
}

void InputScriptPlayer::Run(const ScriptCommand& command, InputEventSink& sink) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::Down:
            PutDown(command.position, sink);
            break;
        case Kind::Move:
            // Remembered because an up command has no position of its own and lifts at the last
            // one.
            _lastPosition = command.position;
            sink.PushTouch(FINGER_ID, InputEventSink::TouchAction::Move, command.position);
            break;
        case Kind::Up:
            // After a tap in the same poll this pushes two lifts; InputService drops the second,
            // since the touch has ended by then.
            LiftPendingTap(sink);
            sink.PushTouch(FINGER_ID, InputEventSink::TouchAction::Up, _lastPosition);
            break;
        case Kind::Tap:
            PutDown(command.position, sink);
            _pendingUp = command.position;
            break;
        case Kind::Press:
            // The button is looked up when the command is due, not when the script is loaded. A
            // miss is logged and the script goes on.
            if (const auto point = _locator(command.name)) {
                PutDown(*point, sink);
                _pendingUp = *point;
            } else {
                Debug::LogError(fmt::format("{}:{}: press {}: no active, interactable button has that name",
                                            _sourceName, command.line, command.name));
            }
            break;
        case Kind::Pause:
            Runtime::Current().SendApplicationPause(true);
            break;
        case Kind::Resume:
            Runtime::Current().SendApplicationPause(false);
            break;
        case Kind::Quit:
            Runtime::Current().RequestQuit();
            break;
    }
}

void InputScriptPlayer::PutDown(Vector2 position, InputEventSink& sink) {
    // A tap still waiting to lift lifts first; the input service shows the two a frame apart.
    LiftPendingTap(sink);
    _lastPosition = position;
    sink.PushTouch(FINGER_ID, InputEventSink::TouchAction::Down, position);
}

void InputScriptPlayer::LiftPendingTap(InputEventSink& sink) {
    if (!_pendingUp) return;
    sink.PushTouch(FINGER_ID, InputEventSink::TouchAction::Up, *_pendingUp);
    _pendingUp.reset();
}

}  // namespace Engine
