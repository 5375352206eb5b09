// What the main camera sees this frame, in the forms the passes need.
#pragma once

#include "platform/math/Vector.h"

namespace Render {

struct FrameView {
    Engine::Matrix4 viewProjection{1.f};
    Engine::Vector3 position{0.f};
    Engine::Vector3 forward{0.f, 0.f, 1.f};
    Engine::Vector3 right{1.f, 0.f, 0.f};
    Engine::Vector3 up{0.f, 1.f, 0.f};
    // Vertical, in degrees.
    float fieldOfView = 60.f;
    // Width over height.
    float aspect = 0.5625f;
    // Height of the picture in drawn pixels.
    float viewportHeight = 960.f;
};

}  // namespace Render
