// The size a label's text wants, estimated from its font size: the renderer's fonts stay out of game code.
#pragma once

#include <string_view>

#include "platform/math/Vector.h"
#include "platform/ui/Text.h"

namespace UITemplate::Scripts::General {

// Advances are those of the game's sans font on average: small Latin letters and signs about 0.56 of the
// size, capitals and digits 0.68, CJK and other wide glyphs a whole size, bold a twentieth wider; lines
// are 1.2 sizes apart.
class TextMetrics {
  public:
    static constexpr float NARROW_ADVANCE = 0.56f;
    static constexpr float CAPITAL_ADVANCE = 0.68f;
    static constexpr float WIDE_ADVANCE = 1.f;
    static constexpr float BOLD_FACTOR = 1.05f;
    static constexpr float LINE_SPACING = 1.2f;

    static Engine::Vector2 PreferredSize(const Engine::Text& text);
    // The advance of a run of text, in units of its font size.
    static float Advance(std::string_view utf8, bool bold = false);
};

}  // namespace UITemplate::Scripts::General
