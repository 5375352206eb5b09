// Remembers which collider pairs touch; after each step tells both sides what began, lasted and ended.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/FoundContact.h"

namespace Engine {

class Collider;

class ContactTracker {
  public:
    // Compares the step's contacts (a on the lower id side; sorted in place) with the last step's and
    // sends trigger enter, stay and exit and collision enter to the components of both objects.
    void Update(std::vector<FoundContact>& found);
    // The collider leaves the world: its trigger contacts end at once, on both sides.
    void EndContacts(std::uint32_t id);
    // Drops the collider's contacts without telling anyone.
    void Forget(std::uint32_t id);

  private:
    enum class Kind : std::uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

    struct Pair {
        std::uint64_t key = 0;
        bool trigger = false;
        Handle<Collider> a;
        Handle<Collider> b;
        // Each side hears of the end only when it heard of the start.
        bool enteredA = false;
        bool enteredB = false;
    };

    struct Event {
        Kind kind;
        std::uint64_t key;
        // The step's contact points of a collision, as a range of the found list.
        std::size_t first = 0;
        std::size_t count = 0;
    };

    static std::uint64_t KeyOf(const FoundContact& contact);
    static bool Before(std::uint64_t key, bool trigger, std::uint64_t otherKey, bool otherTrigger);
    static void Send(const Handle<Collider>& self, const Handle<Collider>& other, Kind kind,
                     const Collision* collision);
    static void SendEnded(const Pair& pair);
    Pair* Find(std::uint64_t key, bool trigger);
    void Dispatch(const std::vector<FoundContact>& found);
    void SendTriggers(const Event& event);
    void SendCollision(const Event& event, const std::vector<FoundContact>& found);

    // Sorted by key, then trigger.
    std::vector<Pair> _active;
    std::vector<Pair> _next;
    std::vector<Pair> _ended;
    std::vector<Event> _events;
};

}  // namespace Engine
