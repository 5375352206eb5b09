// Parsing input scripts.
#include "platform/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "platform/input/InputScriptError.h"

namespace Engine {
namespace {

// Turns script text into a list of commands and stops at the first bad line with an
// InputScriptError. Load reads a whole file and hands its text to Parse, which cuts it into
// numbered lines, drops comments and splits the rest into words. A LineParser then checks the
// words against a table of command shapes and fills one ScriptCommand. The words are views into
// the caller's text, while the finished commands own their strings, so a script can outlive the
// text it came from.
struct CommandShape {
    ScriptCommand::Kind kind;
    enum class Arguments { None, Point, Name } arguments;
};

// The table is built on the first call and shared afterwards. Its keys view string literals, so
// they stay valid for the whole run. A new command needs a row here; a new kind of argument also
// needs a case in LineParser::Parse.
const std::map<std::string_view, CommandShape>& Shapes() {
    using K = ScriptCommand::Kind;
    using A = CommandShape::Arguments;
    static const std::map<std::string_view, CommandShape> shapes{
        {"down", {K::Down, A::Point}},    {"move", {K::Move, A::Point}},  {"up", {K::Up, A::None}},
        {"tap", {K::Tap, A::Point}},      {"press", {K::Press, A::Name}}, {"pause", {K::Pause, A::None}},
        {"resume", {K::Resume, A::None}}, {"quit", {K::Quit, A::None}},
    };
    return shapes;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        // '\r' counts as a blank because Load reads in binary and Parse cuts only at '\n', so
        // lines of a CRLF file still end in '\r'.
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// A word as an error message quotes it: long ones are cut, so that the message stays one short line.
std::string Quoted(std::string_view word) {
    constexpr std::size_t SHOWN = 24;
    if (word.size() <= SHOWN) return fmt::format("'{}'", word);
    return fmt::format("'{}...' ({} characters)", word.substr(0, SHOWN), word.size());
}

class LineParser {
  public:
    // Keeps a reference to the source name, so the string must outlive the parser.
    LineParser(const std::string& source, int line) : _source(source), _line(line) {}

    ScriptCommand Parse(const std::vector<std::string_view>& words) const {
        if (words.size() < 3 || words[0] != "at") Fail("expected 'at SECONDS COMMAND ...'");
        ScriptCommand command;
        command.line = _line;
        command.time = Number(words[1], "SECONDS");
        if (command.time < 0.0) Fail("SECONDS must not be negative, got " + Quoted(words[1]));
        const auto shape = Shapes().find(words[2]);
        if (shape == Shapes().end()) Fail("unknown command " + Quoted(words[2]));
        command.kind = shape->second.kind;
        // Words after 'at', SECONDS and the command: "at 1.5 tap 100 200" has five words, so extra
        // is 2.
        const std::size_t extra = words.size() - 3;
        const std::string name(words[2]);
        switch (shape->second.arguments) {
            case CommandShape::Arguments::None:
                if (extra != 0) Fail("'" + name + "' takes no arguments");
                break;
            case CommandShape::Arguments::Point:
                if (extra != 2) Fail("'" + name + "' needs X and Y");
                command.position = {Coordinate(words[3], "X"), Coordinate(words[4], "Y")};
                break;
            case CommandShape::Arguments::Name:
                if (extra == 0) Fail("'" + name + "' needs the NAME of a button");
                // The words are joined again with single spaces, so "press Play   Again" looks for
                // "Play Again".
                for (std::size_t i = 3; i < words.size(); ++i) {
                    if (i > 3) command.name += ' ';
                    command.name += words[i];
                }
                if (command.name.size() > InputScript::MAX_NAME_LENGTH) {
                    Fail("the NAME of a button is at most " + std::to_string(InputScript::MAX_NAME_LENGTH) +
                         " characters, got " + std::to_string(command.name.size()));
                }
                break;
        }
        return command;
    }

  private:
    double Number(std::string_view word, const char* what) const {
        double value = 0.0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops at the first character it cannot use, so the end check rejects "1.5s".
        // It also accepts "inf" and "nan", which isfinite turns away.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            Fail(std::string(what) + " must be a number, got " + Quoted(word));
        }
        return value;
    }
    // Screen points are floats: a larger number would turn into infinity.
    float Coordinate(std::string_view word, const char* what) const {
        const double value = Number(word, what);
        if (std::abs(value) > std::numeric_limits<float>::max()) {
            Fail(std::string(what) + " must be a number in the range of a float, got " + Quoted(word));
        }
        return static_cast<float>(value);
    }
    [[noreturn]] void Fail(const std::string& problem) const {
        throw InputScriptError(_source, _line, problem);
    }

    const std::string& _source;
    int _line;
};

}  // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& sourceName) {
    InputScript script;
    script._sourceName = sourceName;
    int lineNumber = 0;
    std::size_t at = 0;
    // With <=, text ending in '\n' yields one last empty line, which is skipped as having no
    // words; then at = size + 1 ends the loop.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before blank lines are skipped, so that messages give the line as an editor
        // shows it.
        ++lineNumber;
        // Without a '#', find returns npos and substr keeps the whole line. A '#' cuts anywhere,
        // even inside a button's name.
        line = line.substr(0, line.find('#'));
        const auto words = Words(line);
        if (words.empty()) continue;
        script._commands.push_back(LineParser(script._sourceName, lineNumber).Parse(words));
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw InputScriptError(path.string(), "cannot read the input script");
    std::ostringstream text;
    // An empty file inserts nothing and sets failbit on the stream, but str() still returns an
    // empty text, giving a script without commands.
    text << file.rdbuf();
    return Parse(text.str(), path.string());
}

}  // namespace Engine
