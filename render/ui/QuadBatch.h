// Collects textured, coloured triangles (UI images, glyphs, labels) and draws them in as few calls as it can.
#pragma once

#include <array>
#include <vector>

#include <epoxy/gl.h>

#include "platform/math/Vector.h"
#include "render/gl/FrameCounters.h"
#include "render/gl/GlProgram.h"

namespace Render {

class QuadBatch {
  public:
    QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    // Blending and depth state are the caller's; glyphs read the atlas bound here.
    void Begin(const Engine::Matrix4& projection, GLuint atlas, FrameCounters& counters);
    // A convex polygon as a fan around its first point; uvs one per point.
    void AddFan(const std::vector<Engine::Vector3>& points, const std::vector<Engine::Vector2>& uvs,
                const Engine::Color& color, GLuint texture);
    // Corners bottom-left, top-left, top-right, bottom-right; atlas uvs of the top-left and bottom-right.
    void AddGlyph(const std::array<Engine::Vector3, 4>& corners, Engine::Vector2 uvTopLeft,
                  Engine::Vector2 uvBottomRight, const Engine::Color& color);
    // Draws what was added so far.
    void Flush();

  private:
    struct Vertex {
        Engine::Vector3 position;
        Engine::Vector2 uv;
        Engine::Color color;
        float glyph;
    };

    void UseTexture(GLuint texture);

    GlProgram _program;
    GLuint _vertexArray = 0;
    GLuint _buffer = 0;
    GLuint _texture = 0;
    GLuint _atlas = 0;
    FrameCounters* _counters = nullptr;
    std::vector<Vertex> _vertices;
};

}  // namespace Render
