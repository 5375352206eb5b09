// Draws the screen canvases over the scene: images (with fills) and rich-text labels, in hit order reversed.
#pragma once

#include "render/gl/FrameCounters.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Render {

class GlyphAtlas;
class QuadBatch;
class TextLayout;
class TextureCache;

class UiPass {
  public:
    UiPass(QuadBatch& batch, TextLayout& layout, TextureCache& textures, GlyphAtlas& atlas)
        : _batch(batch), _layout(layout), _textures(textures), _atlas(atlas) {}

    // pixelScale: drawn pixels per screen pixel.
    void Draw(float pixelScale, FrameCounters& counters);

  private:
    void Walk(const Engine::GameObject& object, FrameCounters& counters);
    void DrawImage(const Engine::Image& image);
    void DrawText(const Engine::Text& text);

    QuadBatch& _batch;
    TextLayout& _layout;
    TextureCache& _textures;
    GlyphAtlas& _atlas;
    float _pixelScale = 1.f;
};

}  // namespace Render
