// The game's fixed constants: the phase holder's storage and the enhancement cost rule.
#include "stage_play/settings/GameParams.h"

constinit GameParams::State GameParams::State::Inst{0};

float GameParams::LvUpCost(int id, int level) {
    // Whole-number arithmetic, widened so that a large level cannot overflow.
    const std::int64_t n = level;
    switch (static_cast<EnhanceID>(id)) {
        case EnhanceID::NUM:
            return static_cast<float>(9 * n - 6);
        case EnhanceID::ADDCOURT:
            return static_cast<float>(24000 * n - 18000);
        case EnhanceID::INCOME:
            return static_cast<float>(n);
        case EnhanceID::MERGE:
            return static_cast<float>(68 * n);
        case EnhanceID::NEXT:
            return 8000000.f;
    }
    return 9999.f;
}
