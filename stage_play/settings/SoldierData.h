// One row of the soldier table: the hit points and hit damage of one soldier level.
#pragma once

struct SoldierData {
    float hp = 0.f;
    float atk = 0.f;
};
