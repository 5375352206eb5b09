// Keyed values over clip time with linear interpolation (spherical for rotations), held at both ends.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/math/Vector.h"

namespace Engine {

// Stores values against time in a vector kept sorted, with one key per time, and interpolates
// between neighbours. Add finds the slot by binary search, so keys may arrive in any order, and
// Sample depends on that sorting for its own search. The static Blend overloads choose the
// interpolation by value type; TransformCurve also uses them to mix a sample into a current pose.
template <class T>
class KeyframeTrack {
  public:
    struct Key {
        float time;
        T value;
    };

    bool Empty() const { return _keys.empty(); }
    const std::vector<Key>& Keys() const { return _keys; }

    // Keys may come in any order; a key at an existing time replaces it.
    void Add(float time, const T& value) {
        if (time < 0.f) throw std::invalid_argument("keyframe time cannot be negative");
        auto at = std::lower_bound(_keys.begin(), _keys.end(), time,
                                   [](const Key& key, float t) { return key.time < t; });
        if (at != _keys.end() && at->time == time) {
            at->value = value;
        } else {
            _keys.insert(at, Key{time, value});
        }
    }

    T Sample(float time) const {
        if (_keys.empty()) throw std::logic_error("sampling a track without keys");
        // These two checks also guarantee the search below a key on both sides, so next is neither
        // begin nor end.
        if (time <= _keys.front().time) return _keys.front().value;
        if (time >= _keys.back().time) return _keys.back().value;
        auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
        auto previous = next - 1;
        // Keys at 1 and 3 sampled at 1.5 give 0.25. Add keeps key times distinct, so the divisor
        // is above zero.
        const float t = (time - previous->time) / (next->time - previous->time);
        return Blend(previous->value, next->value, t);
    }

    static Vector3 Blend(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Quaternion Blend(const Quaternion& a, const Quaternion& b, float t) {
        return glm::normalize(glm::slerp(a, b, t));
    }

  private:
    std::vector<Key> _keys;
};

}  // namespace Engine
