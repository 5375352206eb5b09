// Clip set-up, time wrapping and the events a stretch of playback passes.
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

// Holds a clip's events sorted by time and its curves by path, and turns ever-growing state time
// into clip time. Sorting on insertion lets event collection walk the list once per loop and
// report events in playing order. State time is kept in double and reduced to a float only for
// sampling curves.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(length), _loop(loop) {
    // Written as a negation so that NaN is refused too; wrapping and loop counting divide by the
    // length.
    if (!(length > 0.f)) throw std::invalid_argument("animation clip length must be positive");
}

void AnimationClip::AddEvent(float time, std::string name) {
    if (time < 0.f || time > _length) throw std::invalid_argument("animation event lies outside its clip");
    // The upper bound places an event after those with the same time, so ties keep the order they
    // were added in.
    auto at = std::upper_bound(_events.begin(), _events.end(), time,
                               [](float t, const Event& event) { return t < event.time; });
    _events.insert(at, Event{time, std::move(name)});
}

TransformCurve& AnimationClip::Curve(const std::string& path) {
    auto found = std::find_if(_curves.begin(), _curves.end(),
                              [&](const TransformCurve& curve) { return curve.Path() == path; });
    if (found != _curves.end()) return *found;
    // Growing the vector may move the curves, so finish with one returned reference before asking
    // for a new path.
    return _curves.emplace_back(path);
}

float AnimationClip::ClipTime(double stateTime) const {
    if (!_loop) return static_cast<float>(std::clamp(stateTime, 0.0, static_cast<double>(_length)));
    const double wrapped = std::fmod(stateTime, static_cast<double>(_length));
    // A negative remainder is moved up into the clip: with length 2, time -0.5 becomes 1.5.
    return static_cast<float>(wrapped < 0.0 ? wrapped + _length : wrapped);
}

void AnimationClip::CollectEvents(double from, double to, bool includeFrom,
                                  std::vector<const Event*>& passed) const {
    if (_events.empty() || to < from) return;
    const double length = _length;
    if (!_loop) {
        for (const Event& event : _events) {
            const double t = event.time;
            if ((t > from || (includeFrom && t == from)) && t <= to) passed.push_back(&event);
        }
        return;
    }
    const auto firstLoop = static_cast<long long>(std::floor(from / length));
    const auto lastLoop = static_cast<long long>(std::floor(to / length));
    for (long long loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const Event& event : _events) {
            // With length 2, an event at 0.5 and a stretch from 1 to 5, loops 0 to 2 give 0.5, 2.5
            // and 4.5, and the last two are passed. Leaving out the start and including the end
            // keeps adjoining stretches from reporting an event twice.
            const double t = static_cast<double>(loop) * length + event.time;
            if ((t > from || (includeFrom && t == from)) && t <= to) passed.push_back(&event);
        }
    }
}

}  // namespace Engine
