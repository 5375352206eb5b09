// Line breaking and glyph placement.
#include "render/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Render {
namespace {

// Characters that may break a line before and after them, as Japanese text has no spaces.
bool BreaksAround(char32_t code) {
    // Latin, Greek and Cyrillic letters lie below 0x2E80, so words in them split only at spaces,
    // while a kana such as U+3042 falls in the first range and may end or start a row on its own.
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

// Words with their trailing spaces, and CJK characters one by one.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::string current;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the character's length. A byte that cannot start a
        // character counts as one byte, so the loop moves on, and substr cuts a sequence that runs
        // past the end of the text.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xe  ? 3
                                   : (lead >> 3) == 0x1e ? 4
                                                         : 1;
        const std::string character = text.substr(i, length);
        i += length;
        const std::u32string code = TextShaper::Decode(character);
        if (!code.empty() && BreaksAround(code.front())) {
            // The word gathered so far goes out first, which keeps the tokens in text order.
            // clear() is needed after the move, because a moved-from string has unspecified
            // contents.
            if (!current.empty()) tokens.push_back(std::move(current));
            current.clear();
            tokens.push_back(character);
            continue;
        }
        current += character;
        if (character == " ") {
            tokens.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty()) tokens.push_back(std::move(current));
    return tokens;
}

}  // namespace

void TextLayout::AddRun(const Engine::TextRun& run, const TextBox& box, float maxWidth,
                        std::vector<Row>& rows) {
    // Rounded to whole pixels and at least 1: size 36 at 1.5 pixels per unit gives 54, and 0.3 of
    // a pixel still gives 1.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(run.size * box.pixelsPerUnit)));
    Engine::Color color = run.color.value_or(box.color);
    // Only a run with its own colour is multiplied, as box.color already carries its alpha. A run
    // alpha of 0.8 in a box of 0.5 gives 0.4.
    if (run.color) color.a *= box.color.a;
    const TextShaper::LineMetrics metrics = _shaper.Metrics(pixelSize, run.bold);
    for (const std::string& token : Tokens(run.text)) {
        const TextShaper::Shaped& shaped = _shaper.Shape(token, pixelSize, run.bold);
        // Spaces after a word may hang past the edge, and take no room when the row is aligned.
        const std::size_t end = token.find_last_not_of(' ');
        // Three cases: a token of nothing but spaces shows nothing, one without trailing spaces
        // shows its whole advance, and any other is shaped again without them to measure what
        // shows.
        const float visible =
            end == std::string::npos ? 0.f
            : end + 1 == token.size()
                ? shaped.advance
                : _shaper.Shape(std::string_view(token).substr(0, end + 1), pixelSize, run.bold).advance;
        Row* row = &rows.back();
        // With maxWidth 100 and a row 80 wide, a token of 20 still fits and one of 30 opens a new
        // row. A token wider than the box stays on an empty row and overhangs, since a new row
        // would not help. The row pointer is taken again because emplace_back may move the rows.
        if (maxWidth > 0.f && !row->pieces.empty() && row->width + visible > maxWidth && visible > 0.f) {
            rows.emplace_back();
            row = &rows.back();
        }
        // The pointer leads into the shaper's cache, whose entries stay in place when others are
        // added, so it holds until the cache is cleared in TextShaper::BeginFrame.
        row->pieces.push_back({&shaped, color, pixelSize, row->width});
        // Spaces between words count and those at the end do not: two tokens that each show 20 and
        // advance 25 give a visibleWidth of 45 and a width of 50.
        if (visible > 0.f) row->visibleWidth = row->width + visible;
        row->width += shaped.advance;
        row->ascent = std::max(row->ascent, metrics.ascent);
        row->height = std::max(row->height, metrics.height);
    }
}

// Rows are built first, because vertical alignment needs their total height. All sums are in
// pixels, and only the finished quads are divided by scale to return to the label's units.
std::vector<GlyphQuad> TextLayout::Layout(const std::vector<Engine::TextLine>& lines, const TextBox& box) {
    const float scale = box.pixelsPerUnit;
    const float maxWidth = box.size.x * scale;
    std::vector<Row> rows;
    for (const Engine::TextLine& line : lines) {
        // AddRun writes to rows.back(), so a row must exist before the first run.
        rows.emplace_back();
        if (line.empty()) {
            const auto metrics =
                _shaper.Metrics(std::max(1, static_cast<int>(std::lround(box.fontSize * scale))), false);
            rows.back().ascent = metrics.ascent;
            rows.back().height = metrics.height;
        }
        for (const Engine::TextRun& run : line) AddRun(run, box, maxWidth, rows);
    }
    float total = 0.f;
    for (const Row& row : rows) total += row.height;
    const float boxHeight = box.size.y * scale;
    // This is the upper edge of the first row, with y up from the box's bottom. For a box 100 high
    // and rows of 40 in total, Top gives 100, Bottom 40 and Middle 70, which leaves 30 above and
    // below.
    float top = box.vertical == Engine::VerticalAlignment::Top      ? boxHeight
                : box.vertical == Engine::VerticalAlignment::Bottom ? total
                                                                    : (boxHeight + total) * 0.5f;
    std::vector<GlyphQuad> quads;
    for (const Row& row : rows) {
        const float baseline = top - row.ascent;
        top -= row.height;
        const float width = row.visibleWidth;
        // In a box 200 wide, a row showing 120 starts at 0, 80 or 40 for left, right or centre.
        const float start = box.horizontal == Engine::HorizontalAlignment::Left ? 0.f
                            : box.horizontal == Engine::HorizontalAlignment::Right
                                ? box.size.x * scale - width
                                : (box.size.x * scale - width) * 0.5f;
        for (const Piece& piece : row.pieces) {
            for (const TextShaper::Glyph& glyph : piece.shaped->glyphs) {
                const GlyphAtlas::Glyph drawn = _atlas.Get(glyph.font, glyph.index, piece.pixelSize);
                // Glyphs without a bitmap, such as a space, need no quad; their advance is already
                // in the positions of those that follow.
                if (drawn.width == 0) continue;
                // The pen is rounded to a whole pixel before the bitmap's whole-pixel offset is
                // added, so texels line up with pixels: 33.7 with an offset of 2 gives 36.
                const float left = std::round(start + piece.x + glyph.x) + static_cast<float>(drawn.left);
                const float upper = std::round(baseline + glyph.y) + static_cast<float>(drawn.top);
                quads.push_back({{left / scale, (upper - static_cast<float>(drawn.height)) / scale},
                                 {(left + static_cast<float>(drawn.width)) / scale, upper / scale},
                                 {drawn.u0, drawn.v0},
                                 {drawn.u1, drawn.v1},
                                 piece.color});
            }
        }
    }
    return quads;
}

}  // namespace Render
