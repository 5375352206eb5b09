// Text forms of single values.
#include "platform/serialization/ScalarText.h"

namespace Engine {

// Cuts spaces, tabs and line breaks from both ends; the result views the caller's buffer, and
// blank text gives an empty view.
std::string_view ScalarText::Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

}  // namespace Engine
