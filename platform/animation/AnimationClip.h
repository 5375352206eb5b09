// A shared animation: its length, whether it loops, named events at clip times and keyed child poses.
#pragma once

#include <string>
#include <vector>

#include "platform/animation/TransformCurve.h"

namespace Engine {

class AnimationClip {
  public:
    struct Event {
        float time;
        std::string name;
    };

    AnimationClip(std::string name, float length, bool loop);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loop() const { return _loop; }

    // Events may be added in any order; several may share a time.
    void AddEvent(float time, std::string name);
    const std::vector<Event>& Events() const { return _events; }
    // The curve for that path, made on first use.
    TransformCurve& Curve(const std::string& path);
    const std::vector<TransformCurve>& Curves() const { return _curves; }

    // Clip time of a playing state whose time runs on from 0 without wrapping.
    float ClipTime(double stateTime) const;
    // Events whose time is passed going from stateTime from to to (from itself only when
    // includeFrom): once per loop for a looping clip, in the order they are passed.
    void CollectEvents(double from, double to, bool includeFrom, std::vector<const Event*>& passed) const;

  private:
    std::string _name;
    float _length;
    bool _loop;
    std::vector<Event> _events;
    std::vector<TransformCurve> _curves;
};

}  // namespace Engine
