// The sun's view of the shadowed square.
#include "render/gl/ShadowSquare.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace Render {

// Builds the matrix that maps world points into the sun's clip space. The eye sits 60 units from
// focus against sunDirection, so focus falls midway through the 120-unit depth range.
Engine::Matrix4 ShadowSquare::LightViewProjection(const Engine::Vector3& focus,
                                                  const Engine::Vector3& sunDirection) {
    constexpr float DEPTH = 120.f;
    // With the sun nearly vertical, the usual up would be parallel to the view direction and leave
    // lookAt no sideways axis.
    const Engine::Vector3 up =
        std::abs(sunDirection.y) > 0.99f ? Engine::VECTOR3_FORWARD : Engine::VECTOR3_UP;
    const Engine::Matrix4 view = glm::lookAtRH(focus - sunDirection * (DEPTH * 0.5f), focus, up);
    const Engine::Matrix4 projection =
        glm::orthoRH_NO(-HALF_EXTENT, HALF_EXTENT, -HALF_EXTENT, HALF_EXTENT, 0.f, DEPTH);
    return projection * view;
}

}  // namespace Render
