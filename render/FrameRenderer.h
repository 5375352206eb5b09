// The renderer as an engine service: at the frame's last step it draws the scene, the UI and the overlay.
#pragma once

#include <memory>

#include "platform/core/RuntimeService.h"
#include "platform/core/ServiceSlot.h"
#include "render/gl/FrameCounters.h"
#include "render/gl/Lighting.h"
#include "render/gl/RgbaImage.h"
#include "render/window/FrameTimes.h"

namespace Render {

class GameWindow;

class FrameRenderer final : public Engine::RuntimeService {
  public:
    // After every other service: the frame is complete when it draws.
    static constexpr Engine::ServiceSlot SLOT = Engine::ServiceSlot::Window;

    // Inert until attached to a window: a headless runtime draws nothing.
    FrameRenderer();
    ~FrameRenderer() override;

    // Draws into the window from now on; the window must outlive this renderer's runtime.
    void Attach(GameWindow& window);
    bool Attached() const { return _gl != nullptr; }

    void Draw() override;
    bool ShowsScene() const override { return Attached(); }
    // The current state drawn again without showing it: the picture the last frame showed, bars included.
    RgbaImage Capture();

    void ToggleOverlay() { _overlay = !_overlay; }
    bool OverlayShown() const { return _overlay; }
    // Engine debug lines, collider outlines and navmesh triangles.
    void ToggleDebugLines() { _debugLines = !_debugLines; }
    void RecordFrameTime(double seconds) { _times.Record(seconds); }
    const FrameCounters& LastCounters() const { return _counters; }

  private:
    struct Gl;

    void Render();

    GameWindow* _window = nullptr;
    std::unique_ptr<Gl> _gl;
    Lighting _lighting;
    FrameCounters _counters;
    FrameTimes _times;
    bool _overlay = false;
    bool _debugLines = false;
    long _frames = 0;
};

}  // namespace Render
