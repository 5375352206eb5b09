// A placement carried up into a canvas by LocalToCanvas.
#pragma once

#include "platform/math/Vector.h"
#include "toolkit/util/Util.h"

struct Util::CanvasTransform {
    Engine::Vector3 position{0.f};
    Engine::Vector3 scale{1.f};
};
