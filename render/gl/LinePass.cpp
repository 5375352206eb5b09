// Line strips and debug lines.
#include "render/gl/LinePass.h"

#include <glm/glm.hpp>

#include "platform/core/DebugDraw.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render_state/LineRenderer.h"
#include "render/gl/BufferOffset.h"
#include "render/gl/Shaders.h"

namespace Render {

// Draws line renderers and debug lines with one colour shader and one vertex buffer. Both draw
// methods work alike: they clear the shared vertex list, fill it from the live scene, return early
// if it stayed empty, then upload it and issue a single draw call. Line renderers become blended
// triangles that respect depth, while debug lines stay plain GL lines drawn over everything. Both
// expect depth testing and depth writes to be on, and leave them on.
LinePass::LinePass() : _program(Shaders::COLOR_VERTEX, Shaders::COLOR_FRAGMENT) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

LinePass::~LinePass() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

// Replaces the buffer's whole content and leaves the vertex array bound, which the draw call that
// follows relies on.
void LinePass::Upload(const std::vector<Vertex>& vertices) const {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
}

void LinePass::DrawLineRenderers(const FrameView& view, FrameCounters& counters) {
    _vertices.clear();
    for (Engine::LineRenderer* line : Engine::GameObject::FindObjectsOfType<Engine::LineRenderer>()) {
        if (!line->IsVisible()) continue;
        std::vector<Engine::Vector3> points = line->WorldPositions();
        // Repeating the first point adds the closing segment: three points become four, giving
        // three segments. Two points are left alone, since closing them would only retrace the
        // same segment.
        if (line->Loop() && points.size() > 2) points.push_back(points.front());
        if (points.size() < 2) continue;
        const Engine::Material* material = line->SharedMaterial();
        // The material's colour multiplies the line's own colours; without a material the default
        // colour is used.
        const Engine::Color tint = material != nullptr ? material->GetColor() : Engine::Color{};
        const auto colorAt = [&](float t) {
            const Engine::Color& a = line->StartColor();
            const Engine::Color& b = line->EndColor();
            return Engine::Color{(a.r + (b.r - a.r) * t) * tint.r, (a.g + (b.g - a.g) * t) * tint.g,
                                 (a.b + (b.b - a.b) * t) * tint.b, (a.a + (b.a - a.a) * t) * tint.a};
        };
        // Each segment is a quad turned toward the camera; its width eases from start to end.
        const float last = static_cast<float>(points.size() - 1);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // Progress runs by point index, not by distance: with four points the steps are 0,
            // 1/3, 2/3 and 1, however long each segment is.
            const float t0 = static_cast<float>(i) / last;
            const float t1 = static_cast<float>(i + 1) / last;
            const Engine::Vector3 along = points[i + 1] - points[i];
            // Perpendicular to both the segment and the direction to the camera, so the quad shows
            // its full width.
            Engine::Vector3 side = glm::cross(along, view.position - points[i]);
            const float length = glm::length(side);
            // A zero-length segment, or one pointing straight at the camera, has no sideways
            // direction and would divide by zero.
            if (length < 1e-6f) continue;
            side /= length;
            const auto half = [&](float t) {
                // Half the width goes to each side: from 0.2 to 0.4, the midpoint is 0.3 wide and
                // moves 0.15 each way.
                return side * (0.5f * (line->StartWidth() + (line->EndWidth() - line->StartWidth()) * t));
            };
            const Vertex a{points[i] - half(t0), colorAt(t0)};
            const Vertex b{points[i] + half(t0), colorAt(t0)};
            const Vertex c{points[i + 1] - half(t1), colorAt(t1)};
            const Vertex d{points[i + 1] + half(t1), colorAt(t1)};
            // Two triangles share the edge from b to c and wind the same way.
            _vertices.insert(_vertices.end(), {a, b, c, c, b, d});
        }
        ++counters.lines;
    }
    if (_vertices.empty()) return;
    _program.Use();
    _program.Set("uViewProjection", view.viewProjection);
    Upload(_vertices);
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque target stays opaque: 0.5 drawn over 1 gives 0.5 + 0.5
    // = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, but not written, so one transparent strip does not cut holes in
    // another.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++counters.drawCalls;
}

void LinePass::AddLine(const Engine::Vector3& from, const Engine::Vector3& to, const Engine::Color& color) {
    _vertices.push_back({from, color});
    _vertices.push_back({to, color});
}

void LinePass::DrawDebug(const FrameView& view, FrameCounters& counters) {
    _vertices.clear();
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // Either service may be absent, in which case its lines are left out.
    if (auto* debug = runtime.FindService<Engine::DebugDraw>()) {
        for (const auto& line : debug->Lines()) AddLine(line.from, line.to, line.color);
    }
    if (auto* physics = runtime.FindService<Engine::PhysicsWorld>()) {
        for (const auto& line : physics->DebugLines()) AddLine(line.from, line.to, line.color);
    }
    const Engine::Color navmesh{0.2f, 0.9f, 1.f, 0.8f};
    for (Engine::NavMeshSurface* surface : Engine::GameObject::FindObjectsOfType<Engine::NavMeshSurface>()) {
        const std::vector<Engine::Vector3> corners = surface->Triangles();
        // Lifted a little so the outline is not hidden in the ground it lies on.
        const Engine::Vector3 lift(0.f, 0.03f, 0.f);
        // Every three corners form one triangle, outlined by three separate lines; an edge shared
        // by two triangles is drawn twice.
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            AddLine(corners[i] + lift, corners[i + 1] + lift, navmesh);
            AddLine(corners[i + 1] + lift, corners[i + 2] + lift, navmesh);
            AddLine(corners[i + 2] + lift, corners[i] + lift, navmesh);
        }
    }
    if (_vertices.empty()) return;
    _program.Use();
    _program.Set("uViewProjection", view.viewProjection);
    Upload(_vertices);
    // Without the depth test the lines show through whatever is in front of them.
    glDisable(GL_DEPTH_TEST);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(_vertices.size()));
    glEnable(GL_DEPTH_TEST);
    ++counters.drawCalls;
}

}  // namespace Render
