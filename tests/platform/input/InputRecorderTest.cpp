// Recording touch 0: a recorded run replays to the same input, frame for frame.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/ui/Button.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

using namespace Engine;

namespace {

// Records input into script files and checks the result by reading it and by playing it again. The
// first test plays a script while an InputRecorder writes down what arrives, then plays that
// recording in a new Runtime under a second recorder; the touches of each frame and the two files
// must agree. Recorders are lent to the input service by pointer and detached before they go out
// of scope. ReadAll gives an empty string for a file that cannot be opened.
std::string ReadAll(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Plays a script while recording it; returns touch 0's phase and position each frame.
std::vector<std::string> PlayAndRecord(Runtime& runtime, InputService& input, const std::string& script,
                                       const std::filesystem::path& recording, float frame, int frames) {
    input.AddSource(std::make_unique<InputScriptPlayer>(InputScript::Parse(script, "test.script"),
                                                        ScriptClock::GameTime, Button::FindPressPoint));
    InputRecorder recorder(recording, ScriptClock::GameTime);
    input.SetRecorder(&recorder);
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
        runtime.Step(frame);
        const auto& touches = input.Touches();
        // The phase goes in as its number and the position as text, so two runs can be compared as
        // plain strings.
        seen.push_back(touches.empty() ? "-"
                                       : std::to_string(static_cast<int>(touches[0].phase)) + "@" +
                                             std::to_string(touches[0].position.x) + "," +
                                             std::to_string(touches[0].position.y));
    }
    recorder.RecordQuit();
    // The recorder is a local of this function, so the service must not keep its address past the
    // return.
    input.SetRecorder(nullptr);
    return seen;
}

}  // namespace

TEST(InputRecorder, ARecordedRunReplaysToTheSameInputAndTheSameRecording) {
    TestSupport::TempDir dir;
    // Odd frame times and fractional positions: replay must land every command in its own frame.
    const float frame = 1.f / 57.f;
    // A frame lasts about 0.0175 seconds, so the moves at 0.2 and 0.21 both fall in the twelfth
    // frame, which ends near 0.2105. The 90 frames reach about 1.58, past the last command.
    const std::string script =
        "at 0.1 down 100.25 200.5\nat 0.2 move 133.3 201\nat 0.21 move 140.7 190.1\nat 0.5 up\n"
        "at 0.6 tap 10 10\nat 0.9 down 300 300\nat 1.3 up\n";
    std::vector<std::string> first;
    {
        Runtime runtime;
        first = PlayAndRecord(runtime, Input::Service(), script, dir.Path() / "first.script", frame, 90);
    }
    const std::string recorded = ReadAll(dir.Path() / "first.script");
    EXPECT_NE(recorded.find(" down 100.25 200.5\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find(" quit\n"), std::string::npos) << recorded;

    std::vector<std::string> replayed;
    {
        Runtime runtime;
        replayed =
            PlayAndRecord(runtime, Input::Service(), recorded, dir.Path() / "second.script", frame, 90);
    }
    EXPECT_EQ(replayed, first);
    // Recording a replay must change nothing, down to the text of the times.
    EXPECT_EQ(ReadAll(dir.Path() / "second.script"), recorded);
}

TEST(InputRecorder, PausesBetweenFramesCarryTheNextFramesTimeAndComeBeforeTheQuit) {
    TestSupport::TempDir dir;
    Runtime runtime;
    InputService& input = Input::Service();
    InputRecorder recorder(dir.Path() / "run.script", ScriptClock::GameTime);
    input.SetRecorder(&recorder);
    // Three frames bring the time to 0.75, so the pause and resume that follow are written with
    // the next frame's time, 1. Two more frames reach 1.25; no frame follows the last pause, so it
    // takes the time of the quit and stands before it.
    runtime.StepFrames(3, 0.25f);
    recorder.RecordPause(true);
    recorder.RecordPause(false);
    runtime.StepFrames(2, 0.25f);
    recorder.RecordPause(true);
    recorder.RecordQuit();
    input.SetRecorder(nullptr);
    // The recorder is still alive here, so its text must have reached the file without the help of
    // its destructor.
    const std::string recorded = ReadAll(dir.Path() / "run.script");
    EXPECT_NE(recorded.find("at 1 pause\nat 1 resume\nat 1.25 pause\nat 1.25 quit\n"), std::string::npos)
        << recorded;
}

TEST(InputRecorder, AFileThatCannotBeWrittenIsRefused) {
    // The constructor itself throws, so a bad path shows before any frame is run.
    EXPECT_THROW(InputRecorder("/definitely/not/here/run.script", ScriptClock::GameTime), std::runtime_error);
}
