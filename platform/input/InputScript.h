// The --script format: one "at SECONDS COMMAND ..." a line, '#' starts a comment.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ScriptCommand.h"

namespace Engine {

// Commands: down X Y, move X Y, up, tap X Y, press NAME, pause, resume, quit.
class InputScript {
  public:
    // A button's name in a press command is at most this long.
    static constexpr std::size_t MAX_NAME_LENGTH = 128;

    // Throws InputScriptError naming sourceName and the line of the first bad line.
    static InputScript Parse(std::string_view text, const std::string& sourceName = "script");
    // Throws InputScriptError when the file cannot be read or has a bad line.
    static InputScript Load(const std::filesystem::path& path);

    const std::string& SourceName() const { return _sourceName; }
    // In the order written.
    const std::vector<ScriptCommand>& Commands() const { return _commands; }

  private:
    std::string _sourceName;
    std::vector<ScriptCommand> _commands;
};

}  // namespace Engine
