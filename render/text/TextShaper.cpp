// Shaping with HarfBuzz.
#include "render/text/TextShaper.h"

#include <hb-ft.h>

namespace Render {

// Turns UTF-8 text into glyphs placed in pixels. Shape answers from a cache keyed by size, weight
// and text; on a miss it decodes the text, cuts it where the font changes and has ShapeSegment
// append each stretch to one result. The segments share a single HarfBuzz buffer, created at the
// first one and destroyed here. BeginFrame may empty the cache, so it must not run while a caller
// still uses a reference from Shape.
TextShaper::~TextShaper() {
    if (_buffer != nullptr) hb_buffer_destroy(_buffer);
}

std::u32string TextShaper::Decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t extra = 0;
        char32_t code = lead;
        if (lead >= 0x80) {
            if ((lead >> 5) == 0x6) {
                extra = 1;
                code = lead & 0x1f;
            } else if ((lead >> 4) == 0xe) {
                extra = 2;
                code = lead & 0x0f;
            } else if ((lead >> 3) == 0x1e) {
                extra = 3;
                code = lead & 0x07;
            } else {
                // A byte that cannot lead a character gets a length that is bound to fail the
                // range check below, which sends it down the malformed path.
                extra = utf8.size();
            }
        }
        bool good = i + extra < utf8.size();
        for (std::size_t k = 1; good && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            good = (next & 0xc0) == 0x80;
            // Each continuation byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
            code = (code << 6) | (next & 0x3f);
        }
        if (!good) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a valid character right after a broken sequence is
            // still read.
            ++i;
            continue;
        }
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

const TextShaper::Shaped& TextShaper::Shape(std::string_view utf8, int pixelSize, bool bold) {
    std::string key;
    key.reserve(utf8.size() + 8);
    // The letter also ends the number, which keeps size 1 with text "2" (1r2) apart from size 12
    // with no text (12r).
    key.append(std::to_string(pixelSize)).push_back(bold ? 'b' : 'r');
    key.append(utf8);
    if (auto found = _cache.find(key); found != _cache.end()) return found->second;
    Shaped shaped;
    const std::u32string text = Decode(utf8);
    std::size_t start = 0;
    while (start < text.size()) {
        const FontSet::Font font = _fonts.FontFor(text[start], bold);
        // Starting one past the first character means each segment takes at least one, so the
        // outer loop ends.
        std::size_t end = start + 1;
        // Spaces and punctuation stay with the font around them rather than splitting the segment.
        while (end < text.size() && (_fonts.FontFor(text[end], bold) == font || text[end] == U' ')) ++end;
        ShapeSegment(text, start, end, font, pixelSize, shaped);
        start = end;
    }
    // References into an unordered_map survive later insertions and rehashing, so callers may hold
    // several results at once.
    return _cache.emplace(std::move(key), std::move(shaped)).first->second;
}

void TextShaper::ShapeSegment(const std::u32string& text, std::size_t from, std::size_t to,
                              FontSet::Font font, int pixelSize, Shaped& into) {
    if (_buffer == nullptr) _buffer = hb_buffer_create();
    hb_buffer_clear_contents(_buffer);
    // HarfBuzz gets the whole text with the segment's offset and length, so it can see the
    // neighbouring characters as context while shaping only the segment.
    hb_buffer_add_utf32(_buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(from),
                        static_cast<int>(to - from));
    // Direction, script and language are guessed from the buffer's contents, so this has to come
    // after the text is added and before hb_shape.
    hb_buffer_guess_segment_properties(_buffer);
    hb_shape(_fonts.Shaper(font, pixelSize), _buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer, &count);
    // After shaping, codepoint holds a glyph index of this font, no longer a character.
    // into.advance carries on from earlier segments, so this one starts where the last ended.
    for (unsigned i = 0; i < count; ++i) {
        // HarfBuzz positions over FreeType are in 26.6 fixed point.
        into.glyphs.push_back({font, infos[i].codepoint,
                               into.advance + static_cast<float>(positions[i].x_offset) / 64.f,
                               static_cast<float>(positions[i].y_offset) / 64.f});
        into.advance += static_cast<float>(positions[i].x_advance) / 64.f;
    }
}

void TextShaper::BeginFrame() {
    if (_cache.size() >= CACHE_LIMIT) _cache.clear();
}

TextShaper::LineMetrics TextShaper::Metrics(int pixelSize, bool bold) {
    // The main font alone sets the line metrics, so fallback characters do not change a row's
    // height. FreeType gives them in 64ths of a pixel: an ascender of 1920 is 30 pixels.
    const FT_Face face = _fonts.Face(bold ? FontSet::BOLD : FontSet::REGULAR, pixelSize);
    return {static_cast<float>(face->size->metrics.ascender) / 64.f,
            static_cast<float>(face->size->metrics.height) / 64.f};
}

}  // namespace Render
