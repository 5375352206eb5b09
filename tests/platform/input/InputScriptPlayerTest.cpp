// Replaying scripts: commands in the frame they fall due, taps a frame long, presses of named buttons.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/input/InputScriptPlayer.h"
#include "support/Recorder.h"
#include "support/UiFixture.h"

using namespace Engine;

// Replays short scripts and checks in which frame each command acts and what it does to touches,
// buttons, pausing and quitting. Play parses the text and hands a player to the input service, and
// Run then steps the runtime and notes touch 0, so Play comes first. With frames of a tenth of a
// second, the third entry of a run covers script time from 0.2 to 0.3. Commands that cannot be
// carried out are found through the log capture.
class ScriptReplay : public UiFixture {
  protected:
    static constexpr float TENTH = 0.1f;

    InputScriptPlayer& Play(const std::string& text, ScriptClock clock = ScriptClock::GameTime) {
        auto player = std::make_unique<InputScriptPlayer>(InputScript::Parse(text, "test.script"), clock,
                                                          Button::FindPressPoint);
        // The service takes ownership and hands back the source it was given, which was made as an
        // InputScriptPlayer just above, so the downcast holds.
        return static_cast<InputScriptPlayer&>(Input().AddSource(std::move(player)));
    }
    // Steps tenth-second frames, noting touch 0's phase (or "-") after each.
    std::vector<std::string> Run(int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            Runtime().Step(TENTH);
            const auto& touches = Input().Touches();
            if (touches.empty()) {
                seen.push_back("-");
                continue;
            }
            // Indexed by the phase's number, so the names must stay in the order of that enum.
            const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
            seen.push_back(names[static_cast<int>(touches[0].phase)]);
        }
        return seen;
    }

    LogCapture capture;
};

TEST_F(ScriptReplay, CommandsHappenInTheFrameTheyFallDue) {
    auto& player = Play("at 0.25 down 100 200\nat 0.45 move 150 200\nat 0.6 up\nat 0.7 tap 10 10\n");
    const auto seen = Run(10);
    // 0.25 falls in the third frame, 0.45 in the fifth and 0.6 in the sixth. The tap at 0.7 begins
    // in the seventh and ends by itself in the eighth.
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "-", "Began", "Stationary", "Moved", "Ended", "Began",
                                              "Ended", "-", "-"}));
    EXPECT_TRUE(player.Finished());
}

TEST_F(ScriptReplay, CommandsOutOfOrderAreSortedByTime) {
    Play("at 0.3 up\nat 0.1 down 5 5\n");
    EXPECT_EQ(Run(4), (std::vector<std::string>{"Began", "Stationary", "Ended", "-"}));
}

TEST_F(ScriptReplay, PressTapsTheCentreOfTheNamedButton) {
    GameObject& canvas = MakeCanvas();
    Button& start = MakeButton("StartButton", canvas, {0.f, 300.f}, {200.f, 100.f});
    Button& off = MakeButton("OffButton", canvas, {0.f, -300.f}, {200.f, 100.f});
    off.SetInteractable(false);
    int starts = 0;
    start.OnClick().Add([&] { ++starts; });
    Play("at 0.1 press StartButton\nat 0.3 press Missing\nat 0.4 press OffButton\nat 0.5 quit\n");
    // A single step first, so the touch can be seen while the press is still down.
    Runtime().Step(TENTH);
    ASSERT_EQ(Input().Touches().size(), 1u);
    // The button's centre lies 300 above the point (540, 960), hence 1260.
    EXPECT_EQ(Input().Touches()[0].position, Vector2(540.f, 1260.f));
    // Five more frames reach 0.6, past the quit at 0.5.
    Run(5);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "test.script:2: press Missing"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "test.script:3: press OffButton"));
    // Exactly two: the good press logs no error, and each failed one logs a single error and lets
    // the script go on to its quit.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_TRUE(Runtime().QuitRequested());
}

TEST_F(ScriptReplay, PauseAndResumeReachComponents) {
    GameObject::Create("listener").AddComponent<Recorder>(&log);
    Play("at 0.1 pause\nat 0.2 resume\n");
    // Drops whatever the listener logged while it was being set up.
    log.clear();
    Run(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.Pause"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.Resume"), 1);
    // The counts above matter here, as a line that was not found would compare as the end of the
    // log.
    EXPECT_LT(std::find(log.begin(), log.end(), "r.Pause"), std::find(log.begin(), log.end(), "r.Resume"));
}

TEST_F(ScriptReplay, RealTimeScriptsGoOnWhileGameTimeStands) {
    Time::SetTimeScale(0.f);
    auto& real = Play("at 0.2 quit\n", ScriptClock::RealTime);
    auto& game = Play("at 0.2 pause\n", ScriptClock::GameTime);
    // Three frames are 0.3 seconds of real time, enough for the quit at 0.2, while a time scale of
    // 0 keeps game time from reaching the pause.
    Run(3);
    EXPECT_TRUE(real.Finished());
    EXPECT_FALSE(game.Finished());
    EXPECT_TRUE(Runtime().QuitRequested());
}
