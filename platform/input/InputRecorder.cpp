// Recording touch 0 as an input script.
#include "platform/input/InputRecorder.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Time.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/Screen.h"

namespace Engine {

// Turns the changes of one finger into timed script lines. Each line passes through Write, which
// stamps it with the chosen clock at the moment of writing. RecordFrame writes waiting pause
// notices before that frame's touches, and RecordQuit ends the script.
InputRecorder::InputRecorder(const std::filesystem::path& file, ScriptClock clock)
    : _file(file), _out(file, std::ios::trunc), _clock(clock) {
    if (!_out) throw std::runtime_error(fmt::format("cannot write the recording {}", file.string()));
    _out << "# touch 0 of a recorded run; replay with --script (times are "
         << (clock == ScriptClock::GameTime ? "game" : "real") << " seconds, screen " << Screen::Width()
         << "x" << Screen::Height() << ")\n";
    _out.flush();
}

double InputRecorder::Now() const {
    return _clock == ScriptClock::GameTime ? Time::GameTimePrecise() : Time::RealTimePrecise();
}

void InputRecorder::Write(const std::string& command) {
    if (_quitWritten) return;
    // Shortest round-trip numbers: a replay reads back exactly the times and positions recorded.
    _out << fmt::format("at {} {}\n", Now(), command);
    // Each line at once, so a run that crashes still leaves its input behind.
    _out.flush();
}

void InputRecorder::WritePendingNotices() {
    // A pause and a resume between the same two frames get the same time and keep their order.
    for (const std::string& notice : _pendingNotices) Write(notice);
    _pendingNotices.clear();
}

void InputRecorder::RecordFrame(const std::vector<Touch>& touches) {
    WritePendingNotices();
    for (const Touch& touch : touches) {
        if (touch.fingerId != InputScriptPlayer::FINGER_ID) continue;
        switch (touch.phase) {
            case TouchPhase::Began:
                Write(fmt::format("down {} {}", touch.position.x, touch.position.y));
                break;
            case TouchPhase::Moved:
                Write(fmt::format("move {} {}", touch.position.x, touch.position.y));
                break;
            case TouchPhase::Ended:
            // A cancelled touch is written as a plain release, so the script does not tell the two
            // apart.
            case TouchPhase::Canceled:
                Write("up");
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

void InputRecorder::RecordPause(bool paused) {
    // Only queued here; the time is added when the notice is written.
    _pendingNotices.emplace_back(paused ? "pause" : "resume");
}

void InputRecorder::RecordQuit() {
    // Waiting notices go first, because Write drops everything once the flag below is set. The
    // flag follows the quit line for the same reason.
    WritePendingNotices();
    Write("quit");
    _quitWritten = true;
}

}  // namespace Engine
