// Splits label text into lines of styled runs, reading colour, bold and size markup.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TextRun.h"

namespace Engine {

// Markup: <color=VALUE>...</color> with a colour name or #RGB, #RGBA, #RRGGBB, #RRGGBBAA; <b>...</b>;
// <size=N>...</size> with N absolute, +N or -N relative to the enclosing size, or N% of it. Tags nest and
// are case-blind; values may be quoted. A tag that does not parse, or a closing tag with nothing open,
// stays in the text as written. Lines break at '\n'.
class RichText {
  public:
    static std::vector<TextLine> Parse(std::string_view text, float size, bool bold);
    // The text as lines without reading markup.
    static std::vector<TextLine> Plain(std::string_view text, float size, bool bold);
    // The text that Parse would show, lines joined by '\n'.
    static std::string StripMarkup(std::string_view text);
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace Engine
