// Estimated preferred sizes of label text.
#include "shell/screens/general/TextMetrics.h"

#include <algorithm>
#include <cstdint>

namespace UITemplate::Scripts::General {

namespace {

// Estimates label sizes without font data, by sorting each code point into a wide, capital or
// narrow class. Advance decodes UTF-8 and sums these widths in units of the font size;
// PreferredSize scales them by each run's size and stacks the lines.
bool IsWide(std::uint32_t code) {
    return (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
           (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
           (code >= 0xFFE0 && code <= 0xFFE6) || code >= 0x1F300;
}

}  // namespace

float TextMetrics::Advance(std::string_view utf8, bool bold) {
    float advance = 0.f;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells the sequence length; a stray continuation byte (0x80 to 0xBF) counts
        // as one character, so the loop still moves on.
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 1;
        // The mask keeps the lead's payload bits: for the bytes E3 81 82, 0xE3 & 0x0F is 3, and
        // two six-bit shifts give 0x3042, a wide glyph.
        std::uint32_t code = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        // The second bound keeps a sequence cut off at the end from reading past the text.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        const bool capital = (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
        advance += IsWide(code) ? WIDE_ADVANCE : capital ? CAPITAL_ADVANCE : NARROW_ADVANCE;
        i += length;
    }
    return bold ? advance * BOLD_FACTOR : advance;
}

Engine::Vector2 TextMetrics::PreferredSize(const Engine::Text& text) {
    float width = 0.f;
    float height = 0.f;
    for (const Engine::TextLine& line : text.Lines()) {
        float lineWidth = 0.f;
        // A line without runs still takes up height, at the label's own font size.
        float lineSize = line.empty() ? text.FontSize() : 0.f;
        for (const Engine::TextRun& run : line) {
            lineWidth += Advance(run.text, run.bold) * run.size;
            lineSize = std::max(lineSize, run.size);
        }
        // The widest line sets the width, while heights add up: one regular run "Ab" at size 20
        // gives 24.8 by 24.
        width = std::max(width, lineWidth);
        height += lineSize * LINE_SPACING;
    }
    return {width, height};
}

}  // namespace UITemplate::Scripts::General
