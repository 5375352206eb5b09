// The look of the world: one sun, the sky's ambient light, the sky gradient and the distance fog.
#pragma once

#include "platform/math/Vector.h"

namespace Render {

struct Lighting {
    // Where the sunlight travels: down and to the left, a little forward, so shadows fall beside things.
    Engine::Vector3 sunDirection = glm::normalize(Engine::Vector3(-0.6f, -0.75f, 0.25f));
    Engine::Vector3 sunColor{0.78f, 0.74f, 0.66f};
    // Ambient light from above and from below, blended by a surface's facing.
    Engine::Vector3 skyColor{0.52f, 0.58f, 0.70f};
    Engine::Vector3 groundColor{0.34f, 0.31f, 0.30f};
    Engine::Vector3 zenithColor{0.24f, 0.48f, 0.86f};
    Engine::Vector3 horizonColor{0.76f, 0.86f, 0.95f};
    // The far land below the horizon, where no ground mesh reaches.
    Engine::Vector3 landColor{0.40f, 0.52f, 0.38f};
    // Fog starts at the first distance and hides everything beyond the second; its colour is the horizon's.
    Engine::Vector2 fogRange{45.f, 190.f};
};

}  // namespace Render
