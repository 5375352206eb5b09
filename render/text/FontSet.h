// The fonts labels are drawn with: DejaVu Sans (regular, bold) and a CJK fallback for what DejaVu lacks.
#pragma once

#include <array>
#include <filesystem>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

namespace Render {

class FontSet {
  public:
    enum Font { REGULAR = 0, BOLD = 1, FALLBACK = 2, COUNT = 3 };

    // Throws std::runtime_error when DejaVu Sans cannot be read; without the fallback font, CJK text
    // shows as DejaVu's missing-glyph boxes (reported once in the log).
    FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();

    // The font that draws codepoint in the wanted weight: the style's own, else the fallback when it has it.
    Font FontFor(char32_t codepoint, bool bold) const;
    // The face and its shaper set to pixelSize (a no-op when already there).
    FT_Face Face(Font font, int pixelSize);
    hb_font_t* Shaper(Font font, int pixelSize);

  private:
    struct Loaded {
        FT_Face face = nullptr;
        hb_font_t* shaper = nullptr;
        int pixelSize = 0;
    };
    void Load(Font font, const std::filesystem::path& path);
    void Size(Font font, int pixelSize);

    FT_Library _library = nullptr;
    std::array<Loaded, COUNT> _fonts{};
};

}  // namespace Render
