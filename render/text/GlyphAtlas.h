// One texture holding every glyph drawn lately, rasterised by FreeType at the size it is shown.
#pragma once

#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "render/text/FontSet.h"

namespace Render {

class GlyphAtlas {
  public:
    static constexpr int SIZE = 1024;

    struct Glyph {
        // In atlas texture coordinates.
        float u0 = 0.f, v0 = 0.f, u1 = 0.f, v1 = 0.f;
        // Pixels from the pen position to the bitmap's left edge and up to its top edge.
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    explicit GlyphAtlas(FontSet& fonts);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    // Rasterised on first use. When the atlas is full it starts over (glyphs of this frame drawn
    // before that point show the new contents: one odd frame at worst).
    const Glyph& Get(FontSet::Font font, std::uint32_t glyphIndex, int pixelSize);
    GLuint Texture() const { return _texture; }

  private:
    void Clear();

    FontSet& _fonts;
    GLuint _texture = 0;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace Render
