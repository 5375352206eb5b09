// Batched UI and label triangles.
#include "render/ui/QuadBatch.h"

#include "render/gl/BufferOffset.h"
#include "render/gl/Shaders.h"

namespace Render {

// Gathers triangles in memory and sends them to OpenGL together. Begin selects the program, atlas
// and counters and must come first; Flush uploads and draws, and has to end the sequence because
// Begin discards what is left. AddFan flushes by itself when the texture changes, while AddGlyph
// need not, as the atlas has its own texture unit. The constructor stores the vertex layout in the
// vertex array, so it must match Vertex and needs a current GL context.
QuadBatch::QuadBatch() : _program(Shaders::QUAD_VERTEX, Shaders::QUAD_FRAGMENT) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    // glVertexAttribPointer records the buffer bound at that moment, so the binding comes before
    // the attributes.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, glyph)));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void QuadBatch::Begin(const Engine::Matrix4& projection, GLuint atlas, FrameCounters& counters) {
    _vertices.clear();
    // The address is kept for Flush, so the counters must live until the last one.
    _counters = &counters;
    _atlas = atlas;
    _texture = 0;
    // Flush does not select the program again, so no other may be put in use before the batch is
    // finished.
    _program.Use();
    _program.Set("uProjection", projection);
    // Samplers take unit numbers, which must agree with GL_TEXTURE0 and GL_TEXTURE2 in Flush.
    _program.Set("uTexture", 0);
    _program.Set("uAtlas", 2);
}

void QuadBatch::UseTexture(GLuint texture) {
    if (texture == _texture) return;
    // The waiting vertices belong to the old texture and must be drawn before it is replaced.
    // Images with textures A, A, B take two calls, A, B, A three.
    Flush();
    _texture = texture;
}

void QuadBatch::AddFan(const std::vector<Engine::Vector3>& points, const std::vector<Engine::Vector2>& uvs,
                       const Engine::Color& color, GLuint texture) {
    if (points.size() < 3) return;
    UseTexture(texture);
    // Four points give the triangles 0 1 2 and 0 2 3.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        for (std::size_t k : {std::size_t{0}, i, i + 1}) _vertices.push_back({points[k], uvs[k], color, 0.f});
    }
}

void QuadBatch::AddGlyph(const std::array<Engine::Vector3, 4>& corners, Engine::Vector2 uvTopLeft,
                         Engine::Vector2 uvBottomRight, const Engine::Color& color) {
    const Vertex bottomLeft{corners[0], {uvTopLeft.x, uvBottomRight.y}, color, 1.f};
    const Vertex topLeft{corners[1], uvTopLeft, color, 1.f};
    const Vertex topRight{corners[2], {uvBottomRight.x, uvTopLeft.y}, color, 1.f};
    const Vertex bottomRight{corners[3], uvBottomRight, color, 1.f};
    _vertices.insert(_vertices.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
}

void QuadBatch::Flush() {
    // An empty batch costs no draw call, so UseTexture can flush even before anything was added.
    if (_vertices.empty()) return;
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    ++_counters->drawCalls;
    _vertices.clear();
}

}  // namespace Render
