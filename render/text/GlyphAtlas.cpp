// Glyph rasterising and packing on shelves.
#include "render/text/GlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace Render {
namespace {

// Renders glyphs on demand into one square texture and remembers where each one went. Get fills
// shelves from left to right; a new shelf starts below the tallest glyph of the last one, and a
// full texture is wiped and filled afresh. The padding texel keeps linear filtering from picking
// up a neighbour's edge.
constexpr int PADDING = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(FontSet& fonts) : _fonts(fonts) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Clear();
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &_texture);
}

// Coordinates handed out before a wipe no longer match the texture, so text laid out with them
// must fetch its glyphs again. Get can trigger this by itself.
void GlyphAtlas::Clear() {
    const std::vector<std::uint8_t> empty(static_cast<std::size_t>(SIZE) * SIZE, 0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, SIZE, SIZE, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    _glyphs.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(FontSet::Font font, std::uint32_t glyphIndex, int pixelSize) {
    // Font, size and index occupy separate bits: BOLD at size 32 with glyph 5 gives
    // 0x0100002000000005. Sizes must stay below 65536 to remain distinct.
    const std::uint64_t key = (static_cast<std::uint64_t>(font) << 56) |
                              (static_cast<std::uint64_t>(pixelSize & 0xffff) << 32) | glyphIndex;
    if (auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    FT_Face face = _fonts.Face(font, pixelSize);
    Glyph glyph;
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        // The empty glyph is stored too, so a failed load is not tried again.
        return _glyphs.emplace(key, glyph).first->second;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    glyph.left = face->glyph->bitmap_left;
    glyph.top = face->glyph->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    // A space has no pixels, and a glyph larger than the texture can never fit; both keep their
    // measurements but take no room.
    if (glyph.width == 0 || glyph.height == 0 || glyph.width > SIZE || glyph.height > SIZE) {
        return _glyphs.emplace(key, glyph).first->second;
    }
    if (_shelfX + glyph.width + PADDING > SIZE) {
        _shelfX = 0;
        _shelfY += _shelfHeight + PADDING;
        _shelfHeight = 0;
    }
    if (_shelfY + glyph.height + PADDING > SIZE) {
        // Wiping also returns the shelf to the corner, so this glyph becomes the first entry.
        Clear();
        face = _fonts.Face(font, pixelSize);
        FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
    }
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(glyph.width) * glyph.height);
    const FT_Bitmap& rendered = face->glyph->bitmap;
    for (int y = 0; y < glyph.height; ++y) {
        // pitch is the distance between bitmap rows and may differ from the width, so rows are
        // copied one by one into a tight block.
        const std::uint8_t* source = rendered.buffer + static_cast<std::ptrdiff_t>(y) * rendered.pitch;
        std::copy_n(source, glyph.width, &rows[static_cast<std::size_t>(y) * glyph.width]);
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Tight one-byte rows need not be multiples of 4 long, which the default alignment would
    // assume.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, _shelfX, _shelfY, glyph.width, glyph.height, GL_RED, GL_UNSIGNED_BYTE,
                    rows.data());
    // Row 0 of the bitmap is its top: v0 is the top edge.
    const float scale = 1.f / static_cast<float>(SIZE);
    glyph.u0 = static_cast<float>(_shelfX) * scale;
    glyph.v0 = static_cast<float>(_shelfY) * scale;
    glyph.u1 = static_cast<float>(_shelfX + glyph.width) * scale;
    glyph.v1 = static_cast<float>(_shelfY + glyph.height) * scale;
    _shelfX += glyph.width + PADDING;
    _shelfHeight = std::max(_shelfHeight, glyph.height);
    return _glyphs.emplace(key, glyph).first->second;
}

}  // namespace Render
