// The look of the world: one sun, the sky's ambient light, the sky gradient and the distance fog.
#pragma once

#include "platform/math/Vector.h"

namespace Render {

struct Lighting {
    // Where the sunlight travels: down, a little from the right and from behind the runner.
    Engine::Vector3 sunDirection = glm::normalize(Engine::Vector3(-0.35f, -0.85f, 0.4f));
    Engine::Vector3 sunColor{0.78f, 0.74f, 0.66f};
    // Ambient light from above and from below, blended by a surface's facing.
    Engine::Vector3 skyColor{0.52f, 0.58f, 0.70f};
    Engine::Vector3 groundColor{0.34f, 0.31f, 0.30f};
    Engine::Vector3 zenithColor{0.24f, 0.48f, 0.86f};
    Engine::Vector3 horizonColor{0.76f, 0.86f, 0.95f};
    // Fog starts at the first distance and hides everything beyond the second; its colour is the horizon's.
    Engine::Vector2 fogRange{45.f, 190.f};
};

}  // namespace Render
