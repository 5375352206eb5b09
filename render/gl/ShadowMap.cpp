// Shadow map target and the sun's projection.
#include "render/gl/ShadowMap.h"

#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

namespace Render {

// Owns a depth-only render target set up for hardware comparison, so a lookup returns how lit a
// point is rather than a depth. LightViewProjection computes a matching orthographic view without
// touching GL, Begin makes the map the current target, and Texture hands out the depth texture for
// reading. The constructor leaves framebuffer 0 bound.
ShadowMap::ShadowMap() {
    glGenTextures(1, &_depth);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, SIZE, SIZE, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    // Linear comparison filtering blends four texels per lookup: the soft edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Beyond the map everything reads as lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float far[4] = {1.f, 1.f, 1.f, 1.f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, far);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
    // With no colour attachment, both buffers are turned off so the framebuffer can count as
    // complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) throw std::runtime_error("the shadow map frame buffer is incomplete");
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &_frameBuffer);
    glDeleteTextures(1, &_depth);
}

Engine::Matrix4 ShadowMap::LightViewProjection(const Engine::Vector3& focus,
                                               const Engine::Vector3& sunDirection) {
    constexpr float DEPTH = 120.f;
    // With the sun almost overhead, world up runs along the view direction and lookAt could not
    // derive a sideways axis.
    const Engine::Vector3 up =
        std::abs(sunDirection.y) > 0.99f ? Engine::VECTOR3_FORWARD : Engine::VECTOR3_UP;
    Engine::Matrix4 view = glm::lookAtRH(focus - sunDirection * (DEPTH * 0.5f), focus, up);
    const float texel = 2.f * HALF_EXTENT / static_cast<float>(SIZE);
    const Engine::Vector4 origin = view * Engine::Vector4(0.f, 0.f, 0.f, 1.f);
    // A texel is 48 / 1024 = 0.046875 units; an origin at 0.1 leaves 0.00625, and moving back by
    // that lands on two whole texels.
    const Engine::Vector2 snap(std::fmod(origin.x, texel), std::fmod(origin.y, texel));
    view = glm::translate(Engine::Matrix4(1.f), Engine::Vector3(-snap, 0.f)) * view;
    const Engine::Matrix4 projection =
        glm::orthoRH_NO(-HALF_EXTENT, HALF_EXTENT, -HALF_EXTENT, HALF_EXTENT, 0.f, DEPTH);
    return projection * view;
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    glViewport(0, 0, SIZE, SIZE);
    // Clears obey the scissor, so one left on would keep stale depths outside its box.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace Render
