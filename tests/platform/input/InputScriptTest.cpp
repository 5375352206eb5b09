// The --script format: every command, comments, and bad lines named by their line number.
#include <gtest/gtest.h>

#include "platform/input/InputScript.h"
#include "platform/input/InputScriptError.h"

using namespace Engine;
using Kind = ScriptCommand::Kind;

// Checks the text format that InputScript parses. Good text becomes a list of commands, each with
// its kind and source line, and with a time, position or name as the command needs. Bad text
// throws an InputScriptError that carries the line number and whose message starts with the source
// name and that line. The tests call Parse and compare the commands or the error, and the last one
// does the same for a file that cannot be read.
TEST(InputScripts, ReadsEveryCommand) {
    const auto script = InputScript::Parse(
        "# start the run\n"
        "at 0.5 tap 540 200\n"
        "\n"
        "at 1 down 100.5 300   # steer\r\n"
        "at 1.25 move 200 300\n"
        "at 2 up\n"
        "at 3 press LaunchButton1\n"
        "at 4 pause\n"
        "at 4.5 resume\n"
        "at 6 quit\n");
    const auto& commands = script.Commands();
    // Asserted, because the loop and the arrays below count on eight commands.
    ASSERT_EQ(commands.size(), 8u);
    const Kind kinds[] = {Kind::Tap,   Kind::Down,  Kind::Move,   Kind::Up,
                          Kind::Press, Kind::Pause, Kind::Resume, Kind::Quit};
    const int lines[] = {2, 4, 5, 6, 7, 8, 9, 10};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].kind, kinds[i]) << i;
        EXPECT_EQ(commands[i].line, lines[i]) << i;
    }
    EXPECT_DOUBLE_EQ(commands[0].time, 0.5);
    EXPECT_EQ(commands[0].position, Vector2(540.f, 200.f));
    EXPECT_EQ(commands[1].position, Vector2(100.5f, 300.f));
    EXPECT_EQ(commands[4].name, "LaunchButton1");
}

TEST(InputScripts, BadLineIsRejectedWithItsNumber) {
    struct Case {
        const char* line;
        // Only a part of the message; the source name and line before it are checked separately.
        const char* problem;
    };
    // The numbers fail at different limits: 1e999 is too large for a double, while 1e300 and -1e39
    // fit a double but not a float, so positions have a tighter range than times. An overlong
    // number is quoted shortened, with its full length.
    const Case cases[] = {
        {"tap 1 2", "expected 'at SECONDS COMMAND"},
        {"at 1", "expected 'at SECONDS COMMAND"},
        {"at soon tap 1 2", "SECONDS must be a number, got 'soon'"},
        {"at -1 up", "must not be negative"},
        {"at 1 jump", "unknown command 'jump'"},
        {"at 1 tap 5", "'tap' needs X and Y"},
        {"at 1 down 5 six", "Y must be a number, got 'six'"},
        {"at 1 up 5", "'up' takes no arguments"},
        {"at 1 press", "'press' needs the NAME"},
        {"at 1e999 quit", "SECONDS must be a number"},
        {"at 1 tap 1e300 5", "X must be a number"},
        {"at 1 move 5 -1e39", "Y must be a number"},
        {"at -100000000000000000000000000000000000000 up",
         "got '-10000000000000000000000...' (40 characters)"},
    };
    // One character over the limit, against a name of exactly the limit below that must pass: 129
    // is refused, 128 is allowed.
    const std::string longName = "at 1 press " + std::string(InputScript::MAX_NAME_LENGTH + 1, 'B');
    const std::string longest = "at 1 press " + std::string(InputScript::MAX_NAME_LENGTH, 'B');
    EXPECT_NO_THROW(InputScript::Parse(longest));
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // A Case holds bare pointers, so longName has to live as long as this list is used.
    all.push_back({longName.c_str(), "the NAME of a button is at most 128 characters, got 129"});
    for (const Case& c : all) {
        // The bad line is always the third, after a good command and a comment, and one bad line
        // is enough to reject the whole script.
        const std::string text = std::string("at 0 up\n# fine\n") + c.line + "\nat 9 quit\n";
        try {
            InputScript::Parse(text, "demo.txt");
            // Reached only when Parse did not throw; without it an accepted bad line would pass
            // unnoticed.
            ADD_FAILURE() << c.line << " was accepted";
        } catch (const InputScriptError& error) {
            EXPECT_EQ(error.Line(), 3) << c.line;
            const std::string message = error.what();
            // Searching backwards from index 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(message.rfind("demo.txt:3: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

TEST(InputScripts, UnreadableFileIsAnError) {
    // Loading reports a missing file with the same error type as a bad line, so a caller can catch
    // both in one place.
    EXPECT_THROW(InputScript::Load("/nonexistent/script.txt"), InputScriptError);
}
