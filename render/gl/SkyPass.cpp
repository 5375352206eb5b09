// Sky drawing.
#include "render/gl/SkyPass.h"

#include <cmath>

#include "render/gl/Shaders.h"

namespace Render {

// Draws the sky with one triangle that has no vertex buffer. The vertex array holds no attributes
// and exists because a core profile refuses to draw without one bound. Draw changes the depth
// state and then puts back GL_LESS with depth writes on.
SkyPass::SkyPass() : _program(Shaders::SKY_VERTEX, Shaders::SKY_FRAGMENT) {
    glGenVertexArrays(1, &_vertexArray);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &_vertexArray);
}

void SkyPass::Draw(const FrameView& view, const Lighting& lighting) {
    _program.Use();
    // fieldOfView is the vertical angle in degrees: 60 gives tan 30, about 0.577, the half height
    // of the view at distance 1.
    const float tanHalf = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    _program.Set("uForward", view.forward);
    _program.Set("uRight", view.right * (tanHalf * view.aspect));
    _program.Set("uUp", view.up * tanHalf);
    _program.Set("uHorizonColor", lighting.horizonColor);
    _program.Set("uZenithColor", lighting.zenithColor);
    _program.Set("uGroundColor", lighting.landColor);
    _program.Set("uSunDirection", lighting.sunDirection);
    // At the far plane, behind whatever the scene draws; no depth written.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace Render
