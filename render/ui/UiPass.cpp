// The UI pass.
#include "render/ui/UiPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "render/gl/TextureCache.h"
#include "render/text/GlyphAtlas.h"
#include "render/text/TextLayout.h"
#include "render/ui/QuadBatch.h"

namespace Render {

// Paints the active images and texts below each root canvas, in screen units with y up. Draw opens
// the batch, Walk visits the objects depth first and passes each graphic to DrawImage or DrawText,
// and the closing Flush sends what is left. The order of the walk is the order of the triangles,
// so changing it changes what covers what. _pixelScale must be set before the walk, as DrawText
// reads it to choose the glyph size.
void UiPass::Draw(float pixelScale, FrameCounters& counters) {
    _pixelScale = pixelScale;
    const Engine::Vector2 screen = Engine::Screen::Size();
    _batch.Begin(glm::orthoRH_NO(0.f, screen.x, 0.f, screen.y, -1000.f, 1000.f), _atlas.Texture(), counters);
    for (Engine::Canvas* canvas : Engine::Canvas::RootCanvasesInDrawOrder()) {
        canvas->Refresh();
        Walk(canvas->GetGameObject(), counters);
    }
    _batch.Flush();
}

// The same walk as the event system's ray cast: an object's graphics, then its children in order.
void UiPass::Walk(const Engine::GameObject& object, FrameCounters& counters) {
    // Children are reached only through their parent, so returning here leaves out the whole
    // subtree.
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Engine::Image*>(component.get())) {
            DrawImage(*image);
            // Counted even if DrawImage returns early, for instance for a fully transparent image.
            ++counters.uiElements;
        } else if (const auto* text = dynamic_cast<const Engine::Text*>(component.get())) {
            DrawText(*text);
            ++counters.uiElements;
        }
    }
    for (const Engine::GameObject* child : object.Children()) Walk(*child, counters);
}

void UiPass::DrawImage(const Engine::Image& image) {
    const Engine::Color color = image.DrawColor();
    if (color.a <= 0.f) return;
    const Engine::Rect rect = image.GetRectTransform().GetRect();
    // An empty rectangle shows nothing, and its size is a divisor for the texture coordinates
    // below.
    if (rect.width <= 0.f || rect.height <= 0.f) return;
    std::vector<Engine::Vector2> polygon;
    if (image.GetType() == Engine::Image::Type::Filled) {
        polygon = image.FillPolygon();
    } else {
        polygon = {rect.Min(), {rect.x, rect.y + rect.height}, rect.Max(), {rect.x + rect.width, rect.y}};
    }
    // A fill that leaves no area ends here, before its texture is looked up.
    if (polygon.size() < 3) return;
    const Engine::Transform& transform = image.GetTransform();
    std::vector<Engine::Vector3> points;
    std::vector<Engine::Vector2> uvs;
    for (const Engine::Vector2& local : polygon) {
        points.push_back(transform.TransformPoint({local.x, local.y, 0.f}));
        // Coordinates follow the place in the full rectangle, so a partly filled image shows part
        // of its sprite instead of squeezing it. In a rectangle from (-50, -20) of size 100 by 40,
        // the point (0, 20) maps to (0.5, 1).
        uvs.push_back((local - rect.Min()) / rect.Size());
    }
    _batch.AddFan(points, uvs, color, _textures.Get(image.SpriteName()));
}

void UiPass::DrawText(const Engine::Text& text) {
    const Engine::Color color = text.DrawColor();
    if (color.a <= 0.f || text.GetText().empty()) return;
    const Engine::Rect rect = text.GetRectTransform().GetRect();
    const Engine::Transform& transform = text.GetTransform();
    // The first column's length is the scale along x, parents included. Glyph size follows this
    // axis alone; a different y scale still stretches the quads through TransformPoint.
    const float unitScale = glm::length(Engine::Vector3(transform.LocalToWorldMatrix()[0]));
    TextBox box;
    box.size = rect.Size();
    box.horizontal = text.GetHorizontalAlignment();
    box.vertical = text.GetVerticalAlignment();
    // A scale of 2 with a _pixelScale of 1.5 gives 3 pixels per unit, so size 20 is rasterised at
    // 60. The lower limit matters because Layout divides by this value, and an object scaled to 0
    // would otherwise make it 0.
    box.pixelsPerUnit = std::max(unitScale * _pixelScale, 0.01f);
    box.color = color;
    box.fontSize = text.FontSize();
    for (const GlyphQuad& quad : _layout.Layout(text.Lines(), box)) {
        // Layout measures from the box's bottom-left corner, and rect.Min() moves that into the
        // object's local space, where TransformPoint expects its input.
        const Engine::Vector2 low = rect.Min() + quad.min;
        const Engine::Vector2 high = rect.Min() + quad.max;
        _batch.AddGlyph(
            {transform.TransformPoint({low.x, low.y, 0.f}), transform.TransformPoint({low.x, high.y, 0.f}),
             transform.TransformPoint({high.x, high.y, 0.f}), transform.TransformPoint({high.x, low.y, 0.f})},
            quad.uvTopLeft, quad.uvBottomRight, quad.color);
    }
}

}  // namespace Render
