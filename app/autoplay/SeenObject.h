// Something on the road ahead as the autoplay bot sees it, in the runner's frame.
#pragma once

#include "stage_construction/field/FieldObjectMarker.h"

namespace App {

struct SeenObject {
    using Kind = Assets::MainGame::InGame::FieldObjects::FieldObjectMarker::Kind;
    using GateType = Assets::MainGame::InGame::FieldObjects::FieldObjectMarker::GateType;

    Kind kind = Kind::GATE;
    // Along the runner's facing from its origin; negative once passed.
    float ahead = 0.f;
    // Sideways from the road's centre line, to the right.
    float side = 0.f;
    // How far to each side of `side` the object reaches, the runner's own half width included.
    float reach = 1.f;
    // Gates: what the label says.
    GateType gateType = GateType::FLOOR;
    float value = 0.f;
};

}  // namespace App
