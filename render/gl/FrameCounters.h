// What one frame drew, for the F3 overlay and the benchmarks.
#pragma once

namespace Render {

struct FrameCounters {
    int drawCalls = 0;
    int meshRenderers = 0;
    int triangles = 0;
    int particles = 0;
    int lines = 0;
    int labels = 0;
    int uiElements = 0;
};

}  // namespace Render
