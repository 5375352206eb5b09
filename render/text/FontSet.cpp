// Font loading.
#include "render/text/FontSet.h"

#include <stdexcept>

#include <hb-ft.h>

#include "platform/core/Debug.h"

namespace Render {
namespace {

// Loads three font files and serves them as FreeType faces paired with HarfBuzz shapers. A caller
// picks a font per codepoint with FontFor, then asks for its face or shaper at a pixel size. Each
// font has a single face, so asking for another size changes the face and shaper handed out
// earlier.
const std::filesystem::path DEJAVU = "/usr/share/fonts/truetype/dejavu";
const std::filesystem::path FALLBACK_FONT = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

}  // namespace

FontSet::FontSet() {
    if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("FreeType cannot start");
    Load(REGULAR, DEJAVU / "DejaVuSans.ttf");
    Load(BOLD, DEJAVU / "DejaVuSans-Bold.ttf");
    if (_fonts[REGULAR].face == nullptr || _fonts[BOLD].face == nullptr) {
        throw std::runtime_error("DejaVu Sans is not installed under " + DEJAVU.string() +
                                 " (package fonts-dejavu-core)");
    }
    Load(FALLBACK, FALLBACK_FONT);
    if (_fonts[FALLBACK].face == nullptr) {
        Engine::Debug::LogWarning("no CJK font at " + FALLBACK_FONT.string() +
                                  " (package fonts-droid-fallback): Japanese text shows as boxes");
    }
}

FontSet::~FontSet() {
    // The shaper holds its own reference to the face, so both are released, and the library goes
    // last.
    for (Loaded& font : _fonts) {
        if (font.shaper != nullptr) hb_font_destroy(font.shaper);
        if (font.face != nullptr) FT_Done_Face(font.face);
    }
    FT_Done_FreeType(_library);
}

void FontSet::Load(Font font, const std::filesystem::path& path) {
    FT_Face face = nullptr;
    // A failure leaves the face null, which the constructor tests after each load.
    if (FT_New_Face(_library, path.c_str(), 0, &face) != 0) return;
    _fonts[font].face = face;
    // Size reads the stored face, and the shaper takes its scale from the face when created, so
    // this order matters.
    Size(font, 32);
    _fonts[font].shaper = hb_ft_font_create_referenced(face);
}

FontSet::Font FontSet::FontFor(char32_t codepoint, bool bold) const {
    const Font own = bold ? BOLD : REGULAR;
    // Glyph index 0 means the font lacks the character. If the fallback lacks it too, the style's
    // own font draws its missing-glyph box.
    if (FT_Get_Char_Index(_fonts[own].face, codepoint) != 0) return own;
    const FT_Face fallback = _fonts[FALLBACK].face;
    if (fallback != nullptr && FT_Get_Char_Index(fallback, codepoint) != 0) return FALLBACK;
    return own;
}

void FontSet::Size(Font font, int pixelSize) {
    Loaded& loaded = _fonts[font];
    if (loaded.pixelSize == pixelSize) return;
    FT_Set_Pixel_Sizes(loaded.face, 0, static_cast<FT_UInt>(pixelSize));
    loaded.pixelSize = pixelSize;
    // Without this call the shaper would keep measuring at the old size.
    if (loaded.shaper != nullptr) hb_ft_font_changed(loaded.shaper);
}

FT_Face FontSet::Face(Font font, int pixelSize) {
    Size(font, pixelSize);
    return _fonts[font].face;
}

hb_font_t* FontSet::Shaper(Font font, int pixelSize) {
    Size(font, pixelSize);
    return _fonts[font].shaper;
}

}  // namespace Render
