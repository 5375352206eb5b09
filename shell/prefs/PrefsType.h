// How a preference-editor entry is stored: its store slot, and whether it is clamped to a range.
#pragma once

namespace HXUL::Utils {

enum class PrefsType { Int = 0, Float = 1, String = 2, IntRange = 3, FloatRange = 4 };

}  // namespace HXUL::Utils
