// The debug overlay.
#include "render/ui/DebugOverlay.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/input/Screen.h"
#include "platform/ui/RichText.h"
#include "render/gl/TextureCache.h"
#include "render/text/GlyphAtlas.h"
#include "render/text/TextLayout.h"
#include "render/ui/QuadBatch.h"
#include "render/window/FrameTimes.h"

namespace Render {

// Formats frame statistics as text and draws that text over a dark panel in screen coordinates.
// Describe needs no drawing state, and its result is meant to be handed to Draw. Draw lays the
// text out first, because the panel is sized from the resulting quads, and then adds the panel
// before the glyphs so that it lies beneath them.
std::string DebugOverlay::Describe(const FrameTimes& times, const FrameCounters& counters, int components) {
    return fmt::format(
        "frame {:.2f} ms median, {:.2f} ms worst (last second)\n{} draw calls, {} triangles\n"
        "{} meshes, {} particles, {} lines, {} labels, {} UI elements\n{} live components",
        times.Median() * 1000.0, times.Worst() * 1000.0, counters.drawCalls, counters.triangles,
        counters.meshRenderers, counters.particles, counters.lines, counters.labels, counters.uiElements,
        components);
}

void DebugOverlay::Draw(const std::string& text, float pixelScale, FrameCounters& counters) {
    const Engine::Vector2 screen = Engine::Screen::Size();
    // Readable whatever the screen size: about 1/64 of its height per line.
    const float fontSize = std::max(10.f, screen.y / 64.f);
    const float margin = fontSize * 0.5f;
    TextBox box;
    // On a screen 1280 high the font size is 20, the margin 10 and the box 130 high.
    box.size = {screen.x - 2.f * margin, 5.f * fontSize * 1.3f};
    box.horizontal = Engine::HorizontalAlignment::Left;
    box.vertical = Engine::VerticalAlignment::Top;
    box.pixelsPerUnit = pixelScale;
    box.color = {0.95f, 1.f, 0.75f, 1.f};
    box.fontSize = fontSize;
    const std::vector<GlyphQuad> quads = _layout.Layout(Engine::RichText::Plain(text, fontSize, false), box);
    // Both start at the empty extent, the box's top and left edges, and grow to the lowest and
    // rightmost glyph.
    float bottom = box.size.y;
    float right = 0.f;
    for (const GlyphQuad& quad : quads) {
        bottom = std::min(bottom, quad.min.y);
        right = std::max(right, quad.max.x);
    }
    // The box's bottom-left corner, with y up: on that 1280-high screen y is 1140, which puts the
    // box's top 10 below the screen's.
    const Engine::Vector2 origin(margin, screen.y - margin - box.size.y);
    _batch.Begin(glm::orthoRH_NO(0.f, screen.x, 0.f, screen.y, -1.f, 1.f), _atlas.Texture(), counters);
    const float pad = margin * 0.5f;
    const Engine::Vector2 low = origin + Engine::Vector2(-pad, bottom - pad);
    const Engine::Vector2 high = origin + Engine::Vector2(right + pad, box.size.y + pad);
    // The glyphs that follow do not change the batch's texture, so panel and text go out in one
    // draw call.
    _batch.AddFan({{low.x, low.y, 0.f}, {low.x, high.y, 0.f}, {high.x, high.y, 0.f}, {high.x, low.y, 0.f}},
                  {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}}, {0.f, 0.f, 0.f, 0.6f}, _textures.White());
    for (const GlyphQuad& quad : quads) {
        const Engine::Vector2 a = origin + quad.min;
        const Engine::Vector2 b = origin + quad.max;
        _batch.AddGlyph({{{a.x, a.y, 0.f}, {a.x, b.y, 0.f}, {b.x, b.y, 0.f}, {b.x, a.y, 0.f}}},
                        quad.uvTopLeft, quad.uvBottomRight, quad.color);
    }
    // Without this the quads would stay in the batch and be dropped by the next Begin.
    _batch.Flush();
}

}  // namespace Render
