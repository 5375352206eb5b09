// Remembers where the two sides of each trigger pair stood at its last narrow phase, so a pair whose
// answer cannot have changed since (they kept still relative to each other, far from the touching
// depth either way) skips it: riding parts of one tower stay in contact step after step.
#pragma once

#include <cstdint>
#include <unordered_map>

#include <LinearMath/btTransform.h>

struct btBroadphasePair;
class btCollisionAlgorithm;
class btCollisionObject;

namespace Engine {

class TriggerPairMemory {
  public:
    // The pair's manifold still holds this step's answer.
    bool StillHolds(const btBroadphasePair& pair) const;
    // Just after the pair's narrow phase.
    void Remember(const btBroadphasePair& pair);
    // Bounds the memory: pairs come and go as objects do.
    void Prune();

  private:
    struct Placement {
        const btCollisionAlgorithm* algorithm = nullptr;
        btTransform relative;
        // How far the second side's shape reaches from its origin; a new shape comes with a new pair.
        btScalar reach = 0.f;
    };
    static std::uint64_t KeyOf(const btBroadphasePair& pair);
    static btTransform Relative(const btCollisionObject& a, const btCollisionObject& b);

    std::unordered_map<std::uint64_t, Placement> _placements;
};

}  // namespace Engine
