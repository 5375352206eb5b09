// Contact bookkeeping between physics steps and the delivery of contact hooks.
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <iterator>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace Engine {

// Sorts the contacts a step found, merges them in one pass with the pairs that touched before, and
// turns the differences into enter, stay and exit calls on the components of both objects. Update
// finishes the new pair list, the ended pairs and the events before Dispatch runs a handler.
// Handlers may change the pair list through EndContacts or Forget, so the sending methods look a
// pair up again by key after a call. Merge and lookup share the order that Before defines, over
// keys with a's id in the high 32 bits and b's in the low 32.
std::uint64_t ContactTracker::KeyOf(const FoundContact& contact) {
    return (static_cast<std::uint64_t>(contact.a->_contactId) << 32) | contact.b->_contactId;
}

// Orders by key, then solid before trigger: (5, solid), (5, trigger), (6, solid). Equal entries
// compare false both ways, as std::sort and std::lower_bound require.
bool ContactTracker::Before(std::uint64_t key, bool trigger, std::uint64_t otherKey, bool otherTrigger) {
    return key != otherKey ? key < otherKey : !trigger && otherTrigger;
}

void ContactTracker::Update(std::vector<FoundContact>& found) {
    std::sort(found.begin(), found.end(), [](const FoundContact& x, const FoundContact& y) {
        return Before(KeyOf(x), x.trigger, KeyOf(y), y.trigger);
    });
    _next.clear();
    _ended.clear();
    _events.clear();
    std::size_t active = 0;
    for (std::size_t i = 0; i < found.size();) {
        const std::uint64_t key = KeyOf(found[i]);
        const bool trigger = found[i].trigger;
        // The range from i up to end is one pair's run of points: a box touching at four corners
        // gives four entries but one event, with count 4.
        std::size_t end = i + 1;
        while (end < found.size() && KeyOf(found[end]) == key && found[end].trigger == trigger) ++end;
        // Old pairs sorting before this one were not found again, so they have ended. With old
        // keys 3, 5, 8 and found keys 5, 9: 3 ends, 5 lasts, 8 ends and 9 enters.
        while (active < _active.size() &&
               Before(_active[active].key, _active[active].trigger, key, trigger)) {
            _ended.push_back(std::move(_active[active++]));
        }
        if (active < _active.size() && _active[active].key == key && _active[active].trigger == trigger) {
            // The old record is carried over, not made afresh, which keeps enteredA and enteredB
            // for the later exit. A lasting solid contact sends nothing.
            _next.push_back(std::move(_active[active++]));
            if (trigger) _events.push_back({Kind::TriggerStay, key});
        } else {
            _next.push_back(Pair{key, trigger, Handle<Collider>(found[i].a), Handle<Collider>(found[i].b)});
            _events.push_back({trigger ? Kind::TriggerEnter : Kind::CollisionEnter, key, i, end - i});
        }
        i = end;
    }
    while (active < _active.size()) _ended.push_back(std::move(_active[active++]));
    // Must come before Dispatch, because Find searches _active. The new list is already sorted,
    // since found was walked in order.
    _active.swap(_next);
    Dispatch(found);
}

void ContactTracker::Dispatch(const std::vector<FoundContact>& found) {
    // Ends first, so an object passing from one trigger into the next leaves before it enters.
    for (std::size_t i = 0; i < _ended.size(); ++i) SendEnded(_ended[i]);
    for (std::size_t i = 0; i < _events.size(); ++i) {
        if (_events[i].kind == Kind::CollisionEnter) {
            SendCollision(_events[i], found);
        } else {
            SendTriggers(_events[i]);
        }
    }
}

void ContactTracker::SendTriggers(const Event& event) {
    const bool entering = event.kind == Kind::TriggerEnter;
    Pair* pair = Find(event.key, true);
    if (pair == nullptr) return;
    // Set before sending: if a handler ends the contact during this call, SendEnded already knows
    // that this side heard of the start.
    if (entering) pair->enteredA = true;
    // Copies, because a handler that removes a collider can move or erase the entry that pair
    // points to.
    const Handle<Collider> a = pair->a;
    const Handle<Collider> b = pair->b;
    Send(a, b, event.kind, nullptr);
    // The first side's handlers may have ended the contact.
    pair = Find(event.key, true);
    if (pair == nullptr) return;
    if (entering) pair->enteredB = true;
    Send(b, a, event.kind, nullptr);
}

void ContactTracker::SendCollision(const Event& event, const std::vector<FoundContact>& found) {
    const Pair* pair = Find(event.key, false);
    if (pair == nullptr || !pair->a || !pair->b) return;
    const Handle<Collider> a = pair->a;
    const Handle<Collider> b = pair->b;
    Collision collision;
    collision.collider = b.Get();
    collision.rigidbody = b->AttachedRigidbody();
    collision.relativeVelocity = found[event.first].relativeVelocity;
    for (std::size_t i = event.first; i < event.first + event.count; ++i)
        collision.contacts.push_back(found[i].point);
    Send(a, b, Kind::CollisionEnter, &collision);

    if (Find(event.key, false) == nullptr || !a || !b) return;
    collision.collider = a.Get();
    collision.rigidbody = a->AttachedRigidbody();
    // The second side sees the same meeting reversed: velocity and normals change sign, while
    // points and separations stay as they are.
    collision.relativeVelocity = -collision.relativeVelocity;
    for (ContactPoint& point : collision.contacts) point.normal = -point.normal;
    Send(b, a, Kind::CollisionEnter, &collision);
}

void ContactTracker::Send(const Handle<Collider>& self, const Handle<Collider>& other, Kind kind,
                          const Collision* collision) {
    // Handlers may destroy either side or change the component list: look again before each call.
    for (std::size_t i = 0;; ++i) {
        Collider* receiver = self.Get();
        Collider* sender = other.Get();
        if (receiver == nullptr || sender == nullptr) return;
        // Only components with contact hooks of their own would hear anything.
        if (!receiver->GetGameObject().HasContactListener()) return;
        const auto& components = receiver->GetGameObject().Components();
        if (i >= components.size()) return;
        Component& component = *components[i];
        switch (kind) {
            case Kind::TriggerEnter:
                component.SendTriggerEnter(*sender);
                break;
            case Kind::TriggerStay:
                component.SendTriggerStay(*sender);
                break;
            case Kind::TriggerExit:
                component.SendTriggerExit(*sender);
                break;
            case Kind::CollisionEnter:
                component.SendCollisionEnter(*collision);
                break;
        }
    }
}

void ContactTracker::SendEnded(const Pair& pair) {
    if (!pair.trigger) return;
    if (pair.enteredA) Send(pair.a, pair.b, Kind::TriggerExit, nullptr);
    if (pair.enteredB) Send(pair.b, pair.a, Kind::TriggerExit, nullptr);
}

// Returns null once the pair has ended. The pointer holds only until _active next changes.
ContactTracker::Pair* ContactTracker::Find(std::uint64_t key, bool trigger) {
    auto at = std::lower_bound(
        _active.begin(), _active.end(), key,
        [trigger](const Pair& pair, std::uint64_t k) { return Before(pair.key, pair.trigger, k, trigger); });
    if (at == _active.end() || at->key != key || at->trigger != trigger) return nullptr;
    return &*at;
}

void ContactTracker::EndContacts(std::uint32_t id) {
    const auto touches = [id](const Pair& pair) {
        return (pair.key >> 32) == id || (pair.key & 0xffffffffu) == id;
    };
    // Id 0 belongs to a collider that is not registered, so it has no pairs.
    if (id == 0 || std::none_of(_active.begin(), _active.end(), touches)) return;
    // The stable partition keeps the remaining pairs sorted, which Find depends on.
    const auto split =
        std::stable_partition(_active.begin(), _active.end(), [&](const Pair& p) { return !touches(p); });
    std::vector<Pair> ended(std::make_move_iterator(split), std::make_move_iterator(_active.end()));
    _active.erase(split, _active.end());
    // By now the pairs are out of _active and held in a local list, so a handler may end further
    // contacts without disturbing this loop.
    for (const Pair& pair : ended) SendEnded(pair);
}

void ContactTracker::Forget(std::uint32_t id) {
    std::erase_if(
        _active, [id](const Pair& pair) { return (pair.key >> 32) == id || (pair.key & 0xffffffffu) == id; });
}

}  // namespace Engine
