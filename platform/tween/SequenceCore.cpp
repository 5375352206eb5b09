// A sequence's timeline.
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

// Keeps tweens and callbacks sorted by start time and plays them by turning eased progress into a
// time on the timeline. The building methods check that the sequence may still change, then place
// or shift items and adjust the length. Apply moves each tween to its own local time, in start
// order going forward and in reverse going backward. A kill is marked on the root, so Apply looks
// there after moving a tween and stops.
void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (at < 0.0) throw std::invalid_argument("a sequence places tweens at times from 0 on");
    CheckInsert(tween.get());
    // From here on SetDelay and SetLoops refuse to change the tween, so the length read next stays
    // right.
    tween->_parent = this;
    const double end = at + tween->FullDuration();
    Place(at, Item{at, std::move(tween), {}});
    _duration = std::max(_duration, end);
}

// Checks before shifting, so a refused tween leaves the timeline as it was. With items at 0 and 2,
// a 1 second tween moves them to 1 and 3 and then goes in at 0.
void SequenceCore::Prepend(std::shared_ptr<TweenCore> tween) {
    CheckInsert(tween.get());
    const double length = tween->FullDuration();
    Shift(length);
    Insert(0.0, std::move(tween));
}

void SequenceCore::AppendInterval(double seconds) {
    CheckOpen();
    if (seconds < 0.0) throw std::invalid_argument("an interval must not be negative");
    // The last start stays put, so a Join after an interval still lines up with the item before
    // it.
    _duration += seconds;
}

void SequenceCore::PrependInterval(double seconds) {
    CheckOpen();
    if (seconds < 0.0) throw std::invalid_argument("an interval must not be negative");
    Shift(seconds);
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    CheckOpen();
    Place(_duration, Item{_duration, nullptr, std::move(callback)});
}

bool SequenceCore::Touches(const void* target) const {
    if (TweenCore::Touches(target)) return true;
    return std::any_of(_items.begin(), _items.end(),
                       [&](const Item& item) { return item.tween && item.tween->Touches(target); });
}

void SequenceCore::Apply(float eased, bool callbacks) {
    const double to = std::clamp(static_cast<double>(eased) * _duration, 0.0, _duration);
    const bool forward = to >= _playhead;
    _playhead = to;
    TweenCore& root = Root();
    if (forward) {
        for (Item& item : _items) {
            if (item.start > to) break;
            if (item.tween) {
                const double local = std::min(to - item.start, item.tween->FullDuration());
                // Skipping a tween that already stands there keeps a finished one from writing to
                // its target again. One never placed also stands at 0 but must still start.
                if (item.tween->IsPlaced() && item.tween->_position == local) continue;
                item.tween->Goto(local, callbacks);
            } else if (!item.fired) {
                // Marked even when callbacks are off, so a silent pass uses the callback up.
                item.fired = true;
                if (callbacks) Fire(item.callback);
            }
            if (root._killed) return;
        }
        return;
    }
    // Backward, latest first, so each target ends at the value of the earliest tween that moved it.
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if (item->tween) {
            if (!item->tween->IsPlaced()) continue;
            const double local = std::clamp(to - item->start, 0.0, item->tween->FullDuration());
            if (item->tween->_position != local) item->tween->Goto(local, false);
            if (root._killed) return;
        } else if (item->start > to || to == 0.0) {
            // Arms the callback for the next forward pass. The test for 0 covers callbacks placed
            // at time 0, which never start later than the playhead.
            item->fired = false;
        }
    }
}

void SequenceCore::Place(double at, Item item) {
    _lastStart = at;
    // upper_bound lands after items with the same start, which keeps them in the order they were
    // added.
    auto after = std::upper_bound(_items.begin(), _items.end(), at,
                                  [](double time, const Item& placed) { return time < placed.start; });
    _items.insert(after, std::move(item));
}

void SequenceCore::Shift(double seconds) {
    for (Item& item : _items) item.start += seconds;
    _duration += seconds;
    _lastStart += seconds;
}

void SequenceCore::CheckInsert(const TweenCore* tween) const {
    CheckOpen();
    if (tween == nullptr) throw std::invalid_argument("a sequence needs a live tween to place");
    if (tween == this) throw std::invalid_argument("a sequence cannot hold itself");
    if (tween->IsNested()) throw std::logic_error("the tween is already inside a sequence");
    if (tween->IsPlaced()) throw std::logic_error("the tween has already started playing on its own");
    if (tween->HasInfiniteLoops()) throw std::invalid_argument("a tween inside a sequence must end");
}

void SequenceCore::CheckOpen() const {
    if (IsPlaced()) throw std::logic_error("a sequence cannot change once it has started playing");
    if (IsNested()) throw std::logic_error("a sequence cannot change once it is inside another");
}

}  // namespace Engine
