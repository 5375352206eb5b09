// Frame drawing: shadows, sky, meshes, lines, particles, labels, UI, overlay.
#include "render/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include "platform/camera/Camera.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "render/gl/FrameView.h"
#include "render/gl/LinePass.h"
#include "render/gl/MeshCache.h"
#include "render/gl/ParticlePass.h"
#include "render/gl/ScenePass.h"
#include "render/gl/ShadowSquare.h"
#include "render/gl/SkyPass.h"
#include "render/gl/TextureCache.h"
#include "render/text/FontSet.h"
#include "render/text/GlyphAtlas.h"
#include "render/text/TextLayout.h"
#include "render/text/TextShaper.h"
#include "render/ui/DebugOverlay.h"
#include "render/ui/LabelPass.h"
#include "render/ui/QuadBatch.h"
#include "render/ui/UiPass.h"
#include "render/window/GameWindow.h"
#include "render/window/Letterbox.h"

namespace Render {

// Everything that lives in the window's GL context, made once the window is there.
struct FrameRenderer::Gl {
    MeshCache meshes;
    TextureCache textures;
    ScenePass scene;
    SkyPass sky;
    LinePass lines;
    ParticlePass particles;
    // From here the order matters: members are constructed as declared, and the atlas, shaper,
    // layout and passes are each given members that must already exist. Destruction runs in
    // reverse.
    FontSet fonts;
    GlyphAtlas atlas{fonts};
    TextShaper shaper{fonts};
    TextLayout layout{shaper, atlas};
    QuadBatch batch;
    UiPass ui{batch, layout, textures, atlas};
    LabelPass labels{batch, layout, atlas};
    DebugOverlay overlay{batch, layout, textures, atlas};
};

FrameRenderer::FrameRenderer() = default;
// Defaulted here, where Gl is a complete type, as destroying it through `_gl` requires.
FrameRenderer::~FrameRenderer() = default;

// The window's GL context must be ready before this call. Only a pointer is kept, so the window
// must outlive the drawing.
void FrameRenderer::Attach(GameWindow& window) {
    _window = &window;
    _gl = std::make_unique<Gl>();
}

void FrameRenderer::Draw() {
    // Attach sets the window and `_gl` together, so this one check covers both.
    if (_gl == nullptr) return;
    Render();
    _window->Present();
}

// Renders a fresh frame and reads it from the back buffer without presenting, since a swap leaves
// that buffer's contents undefined. Before Attach the image comes back empty.
RgbaImage FrameRenderer::Capture() {
    RgbaImage image;
    if (_gl == nullptr) return image;
    Render();
    const auto [width, height] = _window->DrawableSize();
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    std::vector<std::uint8_t> rows(image.pixels.size());
    // Rows are read without padding, so each starts exactly width * 4 bytes after the last, as the
    // flip below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL rows run bottom up.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 is copied from GL row 2.
        std::copy_n(&rows[static_cast<std::size_t>(height - 1 - y) * row], row, &image.pixels[y * row]);
    }
    // Every fourth byte is alpha; it is forced to opaque whatever the passes left there.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

void FrameRenderer::Render() {
    Gl& gl = *_gl;
    const auto [drawableWidth, drawableHeight] = _window->DrawableSize();
    const Viewport viewport =
        Letterbox::Fit(drawableWidth, drawableHeight, Engine::Screen::Width(), Engine::Screen::Height());
    _counters = {};
    gl.shaper.BeginFrame();
    // Runs on every 120th Render, captures included.
    if (++_frames % 120 == 0) gl.meshes.DropUnused();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor box and the depth mask, so both are reset first. Otherwise the
    // black bars or the depth buffer could keep old contents.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glDepthMask(GL_TRUE);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // With no area to draw in, the frame stays black and the per-pixel work below is skipped.
    if (viewport.width <= 0) return;
    const auto useViewport = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    };
    // Window pixels per Screen unit: a viewport 540 high for a Screen height of 1080 gives 0.5.
    const float pixelScale =
        static_cast<float>(viewport.height) / static_cast<float>(Engine::Screen::Height());

    // The scissor set here confines the next clear to the letterboxed area; glViewport alone would
    // let the horizon colour cover the bars.
    useViewport();
    glClearColor(_lighting.horizonColor.x, _lighting.horizonColor.y, _lighting.horizonColor.z, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    // Without a main camera the world is skipped, but the UI is still drawn over the horizon
    // colour.
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        const Engine::Transform& transform = camera->GetTransform();
        FrameView view;
        view.viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
        view.position = transform.Position();
        view.forward = transform.Forward();
        view.right = transform.Right();
        view.up = transform.Up();
        view.fieldOfView = camera->FieldOfView();
        view.aspect = camera->Aspect();
        view.viewportHeight = static_cast<float>(viewport.height);

        // The shadowed square sits ahead of the camera, where the play is.
        const Engine::Vector3 focus = view.position + view.forward * (ShadowSquare::HALF_EXTENT * 0.6f);
        const Engine::Matrix4 light = ShadowSquare::LightViewProjection(focus, _lighting.sunDirection);
        // Past the end of the fog everything is the horizon's colour, like the sky behind it.
        gl.scene.Collect(gl.meshes, gl.textures, view, light, _lighting.fogRange.y);
        gl.scene.DrawOpaque(view, _lighting, _counters);
        // Laid on the ground in the same picture: a software renderer pays dearly for a second pass.
        gl.scene.DrawGroundShadows(view, _lighting, _counters);
        // After the solids, so only the sky left showing is shaded.
        gl.sky.Draw(view, _lighting);
        // Blended surfaces follow the solids and the sky, because they mix with whatever is
        // already behind them.
        gl.scene.DrawTransparent(_counters);
        gl.lines.DrawLineRenderers(view, _counters);
        gl.particles.Draw(view, _counters);
        glEnable(GL_BLEND);
        // Alpha has its own factors so the target stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
        // where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Labels leave no depth behind, so the transparent parts of their quads cannot hide later
        // drawing. The mask is restored straight after.
        glDepthMask(GL_FALSE);
        gl.labels.Draw(view, _counters);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        if (_debugLines) gl.lines.DrawDebug(view, _counters);
    }
    // The UI goes over the finished scene, so scene depth must not hide it.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.ui.Draw(pixelScale, _counters);
    if (_overlay) {
        const int components =
            Engine::Runtime::Exists() ? Engine::Runtime::Current().LiveComponentCount() : 0;
        // Describe runs before Draw, so the counts shown include the UI but not the overlay
        // itself.
        gl.overlay.Draw(DebugOverlay::Describe(_times, _counters, components), pixelScale, _counters);
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Render
