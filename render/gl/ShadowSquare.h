// The square of land around the camera's focus whose casters lay their shadows on the ground.
#pragma once

#include "platform/math/Vector.h"

namespace Render {

class ShadowSquare {
  public:
    // Half the side of the square, in world units.
    static constexpr float HALF_EXTENT = 24.f;

    // The sun's orthographic view of the square around focus: what lies in it casts a shadow.
    static Engine::Matrix4 LightViewProjection(const Engine::Vector3& focus,
                                               const Engine::Vector3& sunDirection);
};

}  // namespace Render
