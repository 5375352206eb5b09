// Draws the world labels (level numbers, damage texts) as text standing in the 3D scene.
#pragma once

#include "render/gl/FrameCounters.h"
#include "render/gl/FrameView.h"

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

  private:
    QuadBatch& _batch;
    TextLayout& _layout;
    GlyphAtlas& _atlas;
};

}  // namespace Render
