// Draws the world labels (level numbers, damage texts) as text standing in the 3D scene.
#pragma once

#include <vector>

#include "render/gl/FrameCounters.h"
#include "render/gl/FrameView.h"

namespace Engine {
class WorldLabel;
}

namespace Render {

class GlyphAtlas;
class QuadBatch;
class TextLayout;

class LabelPass {
  public:
    LabelPass(QuadBatch& batch, TextLayout& layout, GlyphAtlas& atlas)
        : _batch(batch), _layout(layout), _atlas(atlas) {}

    void Draw(const FrameView& view, FrameCounters& counters);

    // World labels are whole up to FADE_START units ahead of the eye and gone from FADE_END on.
    static constexpr float FADE_START = 24.f;
    static constexpr float FADE_END = 38.f;
    // Labels whose centre lies further off the picture than this, in clip units (1 is the edge), are left
    // out.
    static constexpr float OFF_SCREEN_MARGIN = 1.5f;
    // The largest glyph size a world label is rasterised at, in pixels per line.
    static constexpr float MAX_GLYPH_PIXELS = 160.f;

  private:
    void DrawBatch(const std::vector<const Engine::WorldLabel*>& labels, const FrameView& view,
                   FrameCounters& counters);

    QuadBatch& _batch;
    TextLayout& _layout;
    GlyphAtlas& _atlas;
};

}  // namespace Render
