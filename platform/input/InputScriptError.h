// A malformed input script; the message names the script and the line.
#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

class InputScriptError : public std::runtime_error {
  public:
    InputScriptError(const std::string& source, int line, const std::string& problem)
        : std::runtime_error(source + ":" + std::to_string(line) + ": " + problem), _line(line) {}
    // The script as a whole (it cannot be read); line 0.
    InputScriptError(const std::string& source, const std::string& problem)
        : std::runtime_error(source + ": " + problem), _line(0) {}
    int Line() const { return _line; }

  private:
    int _line;
};

}  // namespace Engine
