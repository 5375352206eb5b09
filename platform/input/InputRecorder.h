// Writes what touch 0 did in a run as an input script, so that the run can be replayed with --script.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input/ScriptClock.h"
#include "platform/input/Touch.h"

namespace Engine {

class InputRecorder {
  public:
    // Throws std::runtime_error when the file cannot be written.
    InputRecorder(const std::filesystem::path& file, ScriptClock clock);

    // The frame's touches as the input service built them; only changes of touch 0 are written.
    void RecordFrame(const std::vector<Touch>& touches);
    // A window pauses between frames; the notice is written with the next frame's time, where a replay,
    // which sends it as that frame reads its input, meets the game in the same state.
    void RecordPause(bool paused);
    // The end of the recorded run: a replay stops where the run stopped.
    void RecordQuit();

  private:
    double Now() const;
    void Write(const std::string& command);
    void WritePendingNotices();

    std::filesystem::path _file;
    std::ofstream _out;
    ScriptClock _clock;
    bool _quitWritten = false;
    std::vector<std::string> _pendingNotices;
};

}  // namespace Engine
