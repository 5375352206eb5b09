// Turns a stretch of text into positioned glyphs with HarfBuzz, switching to the fallback font per character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/text/FontSet.h"

namespace Render {

class TextShaper {
  public:
    struct Glyph {
        FontSet::Font font = FontSet::REGULAR;
        std::uint32_t index = 0;
        // Pixels from the start of the text to the glyph's pen position (y up).
        float x = 0.f;
        float y = 0.f;
    };
    struct Shaped {
        std::vector<Glyph> glyphs;
        // Pixels the pen moves over the whole text.
        float advance = 0.f;
    };
    // Pixel metrics of a line at one size.
    struct LineMetrics {
        float ascent = 0.f;
        float height = 0.f;
    };

    explicit TextShaper(FontSet& fonts) : _fonts(fonts) {}
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;
    ~TextShaper();

    // Kept (and the reference valid) until a frame starts with many different texts shaped: labels
    // repeat the same words every frame.
    const Shaped& Shape(std::string_view utf8, int pixelSize, bool bold);
    void BeginFrame();
    LineMetrics Metrics(int pixelSize, bool bold);

    // Codepoints of UTF-8 text; a malformed byte reads as U+FFFD.
    static std::u32string Decode(std::string_view utf8);

  private:
    static constexpr std::size_t CACHE_LIMIT = 4096;

    void ShapeSegment(const std::u32string& text, std::size_t from, std::size_t to, FontSet::Font font,
                      int pixelSize, Shaped& into);

    FontSet& _fonts;
    std::unordered_map<std::string, Shaped> _cache;
    hb_buffer_t* _buffer = nullptr;
};

}  // namespace Render
