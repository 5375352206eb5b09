// Fuzzes the --script parser: it fails only with InputScriptError, and every command it keeps is sound.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/input/InputScript.h"
#include "platform/input/InputScriptError.h"

// Feeds raw bytes to the script parser as text and aborts when a kept command or a reported error
// breaks its bounds; any other exception escapes and ends the run as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const Engine::InputScript script = Engine::InputScript::Parse(text, "fuzz.txt");
        for (const Engine::ScriptCommand& command : script.Commands()) {
            // The finite check is needed for NaN, which would pass the comparison with zero.
            if (!std::isfinite(command.time) || command.time < 0.0 || command.line < 1) std::abort();
            if (!std::isfinite(command.position.x) || !std::isfinite(command.position.y)) std::abort();
        }
    } catch (const Engine::InputScriptError& error) {
        if (error.Line() < 1) std::abort();
    }
    return 0;
}
