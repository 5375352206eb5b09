// What TapRaycast found: the physics hit, and whether there was one.
#pragma once

#include "platform/physics/RaycastHit.h"
#include "toolkit/util/Util.h"

struct Util::RayCastResult {
    Engine::RaycastHit Hit;
    bool isHit = false;
};
