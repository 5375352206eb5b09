// Every live particle of the scene's particle systems as a soft camera-facing disc, in one call.
#pragma once

#include <vector>

#include <epoxy/gl.h>

#include "platform/math/Vector.h"
#include "render/gl/FrameCounters.h"
#include "render/gl/FrameView.h"
#include "render/gl/GlProgram.h"

namespace Render {

class ParticlePass {
  public:
    ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;
    ~ParticlePass();

    void Draw(const FrameView& view, FrameCounters& counters);

  private:
    struct Instance {
        Engine::Vector4 centerSize;
        Engine::Color color;
    };

    GlProgram _program;
    GLuint _vertexArray = 0;
    GLuint _buffer = 0;
    std::vector<Instance> _instances;
};

}  // namespace Render
