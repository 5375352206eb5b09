// The sun's depth picture of the area around the camera's focus, read back as soft shadows.
#pragma once

#include <epoxy/gl.h>

#include "platform/math/Vector.h"

namespace Render {

class ShadowMap {
  public:
    static constexpr int SIZE = 1024;
    // Half the side of the square the map covers, in world units.
    static constexpr float HALF_EXTENT = 24.f;

    ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    // The sun's projection around focus, snapped to whole texels so shadows do not shimmer as it moves.
    static Engine::Matrix4 LightViewProjection(const Engine::Vector3& focus,
                                               const Engine::Vector3& sunDirection);

    // Binds the map as the target and clears it.
    void Begin() const;
    GLuint Texture() const { return _depth; }

  private:
    GLuint _frameBuffer = 0;
    GLuint _depth = 0;
};

}  // namespace Render
