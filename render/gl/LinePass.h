// Line renderers as camera-facing strips, and the debug lines (engine, physics, navmesh) behind a toggle.
#pragma once

#include <vector>

#include <epoxy/gl.h>

#include "platform/math/Vector.h"
#include "render/gl/FrameCounters.h"
#include "render/gl/FrameView.h"
#include "render/gl/GlProgram.h"

namespace Render {

class LinePass {
  public:
    LinePass();
    LinePass(const LinePass&) = delete;
    LinePass& operator=(const LinePass&) = delete;
    ~LinePass();

    void DrawLineRenderers(const FrameView& view, FrameCounters& counters);
    // The debug lines game code drew this frame, collider outlines and navmesh triangles.
    void DrawDebug(const FrameView& view, FrameCounters& counters);

  private:
    struct Vertex {
        Engine::Vector3 position;
        Engine::Color color;
    };

    void Upload(const std::vector<Vertex>& vertices) const;
    void AddLine(const Engine::Vector3& from, const Engine::Vector3& to, const Engine::Color& color);

    GlProgram _program;
    GLuint _vertexArray = 0;
    GLuint _buffer = 0;
    std::vector<Vertex> _vertices;
};

}  // namespace Render
