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

  private:
    QuadBatch& _batch;
    TextLayout& _layout;
    GlyphAtlas& _atlas;
};

}  // namespace Render
