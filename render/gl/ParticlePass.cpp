// Particle drawing.
#include "render/gl/ParticlePass.h"

#include "platform/core/GameObject.h"
#include "platform/render_state/ParticleSystem.h"
#include "render/gl/BufferOffset.h"
#include "render/gl/Shaders.h"

namespace Render {

// Gathers particles into one array on the CPU, uploads it and draws it as instances of a
// four-vertex strip. The constructor records the layout of Instance in _vertexArray, which
// remembers _buffer as its source, so Draw can refill the buffer without describing it again. No
// corner positions are stored: PARTICLE_VERTEX derives them from gl_VertexID. Construction,
// drawing and destruction need the GL context current.
ParticlePass::ParticlePass() : _program(Shaders::PARTICLE_VERTEX, Shaders::PARTICLE_FRAGMENT) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), nullptr);
    // A divisor of 1 steps the attribute once per instance, so the four corners of a disc share
    // one centre and size.
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          BufferOffset(offsetof(Instance, color)));
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void ParticlePass::Draw(const FrameView& view, FrameCounters& counters) {
    // Clearing keeps the vector's capacity, so later frames rarely allocate.
    _instances.clear();
    for (Engine::ParticleSystem* system : Engine::GameObject::FindObjectsOfType<Engine::ParticleSystem>()) {
        if (!system->IsActiveAndEnabled()) continue;
        for (const Engine::Particle& particle : system->Particles()) {
            const Engine::Vector3 at = system->WorldPosition(particle);
            _instances.push_back({{at, particle.size}, particle.color});
        }
    }
    if (_instances.empty()) return;
    counters.particles += static_cast<int>(_instances.size());
    _program.Use();
    _program.Set("uViewProjection", view.viewProjection);
    _program.Set("uCameraRight", view.right);
    _program.Set("uCameraUp", view.up);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)),
                 _instances.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes a disc's soft rim cannot hide another disc drawn after it, which
    // matters as the particles are unsorted.
    glDepthMask(GL_FALSE);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_instances.size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++counters.drawCalls;
}

}  // namespace Render
