// The F3 overlay: frame time (median and worst of the last second), draw calls and object counts.
#pragma once

#include <string>

#include "render/gl/FrameCounters.h"

namespace Render {

class FrameTimes;
class GlyphAtlas;
class QuadBatch;
class TextLayout;
class TextureCache;

class DebugOverlay {
  public:
    DebugOverlay(QuadBatch& batch, TextLayout& layout, TextureCache& textures, GlyphAtlas& atlas)
        : _batch(batch), _layout(layout), _textures(textures), _atlas(atlas) {}

    static std::string Describe(const FrameTimes& times, const FrameCounters& counters, int components);
    // In the top-left corner of the screen; pixelScale as for the UI.
    void Draw(const std::string& text, float pixelScale, FrameCounters& counters);

  private:
    QuadBatch& _batch;
    TextLayout& _layout;
    TextureCache& _textures;
    GlyphAtlas& _atlas;
};

}  // namespace Render
