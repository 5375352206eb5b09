// Debugging aid that reads or writes a listed set of store keys, each in its own slot.
#pragma once

#include <vector>

#include "shell/prefs/PrefsKeyElement.h"

namespace HXUL::Utils {

class PrefsCustomizer {
  public:
    std::vector<PrefsKeyElement> Elements;

    // Reads each listed key into its element; elements with a blank key are skipped with a warning.
    void Load();
    // Writes each listed key (ints rounded half to even, ranges clamped first), then flushes.
    void Save();
};

}  // namespace HXUL::Utils
