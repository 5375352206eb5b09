// A sequence's timeline: tweens and callbacks placed at times, played in order of their start.
#pragma once

#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace Engine {

class SequenceCore final : public TweenCore {
  public:
    // Sequences ease their whole timeline, linearly unless told otherwise.
    SequenceCore() : TweenCore(Ease::Linear) {}

    void Append(std::shared_ptr<TweenCore> tween) { Insert(_duration, std::move(tween)); }
    // At the start of the item added last.
    void Join(std::shared_ptr<TweenCore> tween) { Insert(_lastStart, std::move(tween)); }
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    // Shifts everything already placed back by the tween's length.
    void Prepend(std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> callback);

    double Duration() const override { return _duration; }
    bool Touches(const void* target) const override;

  private:
    struct Item {
        double start;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    void Startup() override {}
    void Apply(float eased, bool callbacks) override;
    void Place(double at, Item item);
    void Shift(double seconds);
    void CheckInsert(const TweenCore* tween) const;
    void CheckOpen() const;

    // Sorted by start; items starting together keep the order they were added in.
    std::vector<Item> _items;
    double _duration = 0.0;
    double _lastStart = 0.0;
    double _playhead = 0.0;
};

}  // namespace Engine
