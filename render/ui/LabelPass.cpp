// World labels.
#include "render/ui/LabelPass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <epoxy/gl.h>

#include "platform/core/GameObject.h"
#include "platform/ui/WorldLabel.h"
#include "render/text/GlyphAtlas.h"
#include "render/text/TextLayout.h"
#include "render/ui/QuadBatch.h"

namespace Render {

void LabelPass::Draw(const FrameView& view, FrameCounters& counters) {
    const auto labels = Engine::GameObject::FindObjectsOfType<Engine::WorldLabel>();
    if (labels.empty()) return;
    std::vector<const Engine::WorldLabel*> inScene;
    std::vector<const Engine::WorldLabel*> onTop;
    for (const Engine::WorldLabel* label : labels) {
        if (!label->IsActiveAndEnabled() || label->GetText().empty()) continue;
        (label->OnTop() ? onTop : inScene).push_back(label);
    }
    DrawBatch(inScene, view, counters);
    if (onTop.empty()) return;
    glDisable(GL_DEPTH_TEST);
    DrawBatch(onTop, view, counters);
    glEnable(GL_DEPTH_TEST);
}

void LabelPass::DrawBatch(const std::vector<const Engine::WorldLabel*>& labels, const FrameView& view,
                          FrameCounters& counters) {
    if (labels.empty()) return;
    _batch.Begin(view.viewProjection, _atlas.Texture(), counters);
    const float pixelsAtUnitDistance =
        view.viewportHeight / (2.f * std::tan(glm::radians(view.fieldOfView) * 0.5f));
    for (const Engine::WorldLabel* label : labels) {
        const Engine::Transform& transform = label->GetTransform();
        const Engine::Vector3 center = transform.Position();
        const float depth = glm::dot(center - view.position, view.forward);
        // Far labels fade out before they get small enough to pile into an unreadable column.
        const float fade = std::clamp((FADE_END - depth) / (FADE_END - FADE_START), 0.f, 1.f);
        if (depth <= 0.1f || fade <= 0.f) continue;
        // Off the picture by more than half a screen: such a label passing beside or over the camera would
        // be rasterised huge for nothing.
        const Engine::Vector4 clip = view.viewProjection * Engine::Vector4(center, 1.f);
        if (std::abs(clip.x) > OFF_SCREEN_MARGIN * clip.w || std::abs(clip.y) > OFF_SCREEN_MARGIN * clip.w)
            continue;
        const Engine::Vector3 right = label->FacesCamera() ? view.right : transform.Right();
        const Engine::Vector3 up = label->FacesCamera() ? view.up : transform.Up();
        const float scale = glm::length(transform.LocalToWorldMatrix()[0]);
        TextBox box;
        box.horizontal = label->GetAlignment();
        // Rasterised in steps of a quarter octave, so a label moving in depth does not fill the atlas.
        const float wanted = pixelsAtUnitDistance * scale / depth;
        box.pixelsPerUnit = std::exp2(std::round(std::log2(std::max(wanted, 1.f)) * 4.f) / 4.f);
        // A label close to the eye is drawn from smaller glyphs scaled up, so that a few of them cannot fill
        // the glyph atlas and wipe the other labels' glyphs mid-frame.
        box.pixelsPerUnit = std::min(box.pixelsPerUnit, MAX_GLYPH_PIXELS / std::max(label->Size(), 0.01f));
        box.color = label->GetColor();
        box.color.a *= fade;
        box.fontSize = label->Size();
        for (const GlyphQuad& quad : _layout.Layout(label->Lines(), box)) {
            const auto at = [&](float x, float y) { return center + (right * x + up * y) * scale; };
            _batch.AddGlyph({at(quad.min.x, quad.min.y), at(quad.min.x, quad.max.y),
                             at(quad.max.x, quad.max.y), at(quad.max.x, quad.min.y)},
                            quad.uvTopLeft, quad.uvBottomRight, quad.color);
        }
        ++counters.labels;
    }
    _batch.Flush();
}

}  // namespace Render
