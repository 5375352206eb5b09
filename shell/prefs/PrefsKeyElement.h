// One key of the preference editor with the value to store under it.
#pragma once

#include <string>

#include "shell/prefs/PrefsType.h"

namespace HXUL::Utils {

struct PrefsKeyElement {
    std::string Key;
    Utils::PrefsType PrefsType = Utils::PrefsType::Int;
    float NumericValue = 0.f;
    std::string StringValue;
    float RangeMin = 0.f;
    float RangeMax = 1.f;
};

}  // namespace HXUL::Utils
