// A multicast event: the owner raises it, others subscribe; listeners run in subscription order.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace Engine {

template <class Signature>
class Event;

template <class R, class... Args>
class Event<R(Args...)> {
  public:
    using Listener = std::function<R(Args...)>;
    using Id = int;

    Event() = default;
    // Listeners belong to the instance that took them: a copy (a cloned component's) starts empty.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Id Add(Listener listener) { return Insert(std::move(listener), nullptr); }
    // The subscription ends by itself once owner is destroyed.
    Id Add(const Object& owner, Listener listener) { return Insert(std::move(listener), owner.Token()); }
    void Remove(Id id) {
        for (Entry& entry : _entries) {
            if (entry.id == id) Drop(entry);
        }
        Compact();
    }
    void Clear() {
        for (Entry& entry : _entries) Drop(entry);
        Compact();
    }
    int Count() const {
        int count = 0;
        for (const Entry& entry : _entries) count += IsLive(entry) ? 1 : 0;
        return count;
    }
    bool Empty() const { return Count() == 0; }

    // Runs the listeners subscribed before the call; the result of the last one that ran, or R{} when none.
    // Listeners may add or remove listeners (also themselves) while it runs.
    R Invoke(Args... args) {
        RaiseScope scope(*this);
        const std::size_t count = _entries.size();
        if constexpr (std::is_void_v<R>) {
            for (std::size_t i = 0; i < count; ++i) {
                if (Entry& entry = _entries[i]; Prepare(entry)) entry.listener(args...);
            }
        } else {
            R result{};
            for (std::size_t i = 0; i < count; ++i) {
                if (Entry& entry = _entries[i]; Prepare(entry)) result = entry.listener(args...);
            }
            return result;
        }
    }

  private:
    // Ends the raise even when a listener throws, so later removals are still erased.
    struct RaiseScope {
        explicit RaiseScope(Event& event) : event(event) { ++event._depth; }
        ~RaiseScope() {
            --event._depth;
            event.Compact();
        }
        Event& event;
    };

    struct Entry {
        Id id;
        Listener listener;
        std::shared_ptr<ObjectToken> owner;
        bool removed = false;
    };

    Id Insert(Listener listener, std::shared_ptr<ObjectToken> owner) {
        const Id id = _nextId++;
        _entries.push_back({id, std::move(listener), std::move(owner)});
        return id;
    }
    static bool IsLive(const Entry& entry) {
        return !entry.removed && (entry.owner == nullptr || entry.owner->target != nullptr);
    }
    bool Prepare(Entry& entry) {
        if (IsLive(entry)) return true;
        Drop(entry);
        return false;
    }
    void Drop(Entry& entry) {
        entry.removed = true;
        _gaps = true;
    }
    // Entries are erased only outside Invoke, so a running listener is never moved or destroyed.
    void Compact() {
        if (_depth > 0 || !_gaps) return;
        std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
        _gaps = false;
    }

    // A deque keeps a running listener in place while others are appended.
    std::deque<Entry> _entries;
    Id _nextId = 1;
    int _depth = 0;
    bool _gaps = false;
};

}  // namespace Engine
