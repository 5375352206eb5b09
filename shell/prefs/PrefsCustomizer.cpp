// Debugging aid that reads or writes a listed set of store keys.
#include "shell/prefs/PrefsCustomizer.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/store/KeyValueStore.h"

namespace HXUL::Utils {
namespace {

// Moves values between the listed elements and the current key-value store: Load fills the
// elements and Save writes them back. Both walk Elements in order, pass over blank keys with a
// warning, and let the element's type choose the store slot. Numbers share one float field, so
// ints are converted on the way in and rounded on the way out, while clamping happens in Save
// alone.
constexpr std::string_view BLANK_KEY_WARNING = "PrefsCustomizer: キーが未設定の項目があります。";

// ASCII white space, the no-break space and the ideographic space all count as blank.
bool IsBlank(std::string_view key) {
    while (!key.empty()) {
        // The view works in bytes and both of these spaces take several in UTF-8, so each is
        // matched and removed as a whole.
        if (key.starts_with("\u3000")) {
            key.remove_prefix(std::string_view("\u3000").size());
        } else if (key.starts_with("\u00a0")) {
            key.remove_prefix(std::string_view("\u00a0").size());
        } else if (std::string_view(" \t\n\v\f\r").find(key.front()) != std::string_view::npos) {
            key.remove_prefix(1);
        } else {
            return false;
        }
    }
    // An empty key gets here without a single turn of the loop, so it counts as blank too.
    return true;
}

bool SkipsBlankKey(const PrefsKeyElement& element) {
    if (!IsBlank(element.Key)) return false;
    Engine::Debug::LogWarning(BLANK_KEY_WARNING);
    return true;
}

// Like a game engine's clamp: no check that min <= max, the lower bound wins first.
float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// Ties go to the even neighbour: 2.5 has floor 2, which is even, and gives 2; 3.5 has floor 3 and
// gives 4; -1.5 has floor -2 and gives -2.
int RoundHalfToEven(float value) {
    if (std::isnan(value)) return 0;
    const double below = std::floor(static_cast<double>(value));
    const double fraction = static_cast<double>(value) - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) rounded = below + 1;
    constexpr double MIN = std::numeric_limits<int>::min();
    constexpr double MAX = std::numeric_limits<int>::max();
    // Casting a double beyond int's range is undefined, so it is limited first: 3e9 becomes
    // 2147483647.
    return static_cast<int>(rounded < MIN ? MIN : rounded > MAX ? MAX : rounded);
}

}  // namespace

void PrefsCustomizer::Load() {
    Engine::KeyValueStore& store = Engine::KeyValueStore::Current();
    for (PrefsKeyElement& element : Elements) {
        if (SkipsBlankKey(element)) continue;
        switch (element.PrefsType) {
            case PrefsType::Int:
            case PrefsType::IntRange:
                element.NumericValue = static_cast<float>(store.GetInt(element.Key));
                break;
            case PrefsType::Float:
            case PrefsType::FloatRange:
                element.NumericValue = store.GetFloat(element.Key);
                break;
            case PrefsType::String:
                element.StringValue = store.GetString(element.Key);
                break;
        }
    }
    Engine::Debug::Log("Prefs Loaded");
}

void PrefsCustomizer::Save() {
    Engine::KeyValueStore& store = Engine::KeyValueStore::Current();
    for (const PrefsKeyElement& element : Elements) {
        if (SkipsBlankKey(element)) continue;
        // Worked out for every element but used by the range types only: with the default range of
        // 0 to 1, a value of 7 is stored as 1 for IntRange and as 7 for Int.
        const float clamped = Clamp(element.NumericValue, element.RangeMin, element.RangeMax);
        switch (element.PrefsType) {
            case PrefsType::Int:
                store.SetInt(element.Key, RoundHalfToEven(element.NumericValue));
                break;
            case PrefsType::IntRange:
                store.SetInt(element.Key, RoundHalfToEven(clamped));
                break;
            case PrefsType::Float:
                store.SetFloat(element.Key, element.NumericValue);
                break;
            case PrefsType::FloatRange:
                store.SetFloat(element.Key, clamped);
                break;
            case PrefsType::String:
                store.SetString(element.Key, element.StringValue);
                break;
        }
    }
    store.Save();
    Engine::Debug::Log("Prefs Saved.");
}

}  // namespace HXUL::Utils
