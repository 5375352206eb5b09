// The sky gradient behind the scene, drawn at the far plane.
#pragma once

#include <epoxy/gl.h>

#include "render/gl/FrameView.h"
#include "render/gl/GlProgram.h"
#include "render/gl/Lighting.h"

namespace Render {

class SkyPass {
  public:
    SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;
    ~SkyPass();

    void Draw(const FrameView& view, const Lighting& lighting);

  private:
    GlProgram _program;
    GLuint _vertexArray = 0;
};

}  // namespace Render
