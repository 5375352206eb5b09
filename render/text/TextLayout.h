// Places the glyphs of styled lines in a box: wrapping at spaces and between CJK characters, aligning.
#pragma once

#include <vector>

#include "platform/math/Vector.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/TextRun.h"
#include "render/text/GlyphAtlas.h"
#include "render/text/TextShaper.h"

namespace Render {

struct TextBox {
    // In the label's own units; a width of 0 never wraps, and the lines then centre, start or end at x = 0.
    Engine::Vector2 size{0.f};
    Engine::HorizontalAlignment horizontal = Engine::HorizontalAlignment::Center;
    Engine::VerticalAlignment vertical = Engine::VerticalAlignment::Middle;
    // Drawn pixels per unit: glyphs are rasterised at the size they appear.
    float pixelsPerUnit = 1.f;
    // The label's colour, its alpha applying to coloured runs too.
    Engine::Color color;
    // The size of an empty line.
    float fontSize = 36.f;
};

struct GlyphQuad {
    // In the label's units from the box's bottom-left corner, y up.
    Engine::Vector2 min{0.f};
    Engine::Vector2 max{0.f};
    // Atlas coordinates of the quad's top-left and bottom-right corners.
    Engine::Vector2 uvTopLeft{0.f};
    Engine::Vector2 uvBottomRight{0.f};
    Engine::Color color;
};

class TextLayout {
  public:
    TextLayout(TextShaper& shaper, GlyphAtlas& atlas) : _shaper(shaper), _atlas(atlas) {}

    std::vector<GlyphQuad> Layout(const std::vector<Engine::TextLine>& lines, const TextBox& box);

  private:
    struct Piece {
        const TextShaper::Shaped* shaped;
        Engine::Color color;
        int pixelSize;
        float x;
    };
    struct Row {
        std::vector<Piece> pieces;
        float width = 0.f;
        // Without the spaces at its end.
        float visibleWidth = 0.f;
        float ascent = 0.f;
        float height = 0.f;
    };

    void AddRun(const Engine::TextRun& run, const TextBox& box, float maxWidth, std::vector<Row>& rows);

    TextShaper& _shaper;
    GlyphAtlas& _atlas;
};

}  // namespace Render
