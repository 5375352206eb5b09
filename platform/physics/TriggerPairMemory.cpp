// Skipping narrow phases whose answer is already known.
#include "platform/physics/TriggerPairMemory.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Triggers count overlaps deeper than this (as in the contact collection).
constexpr btScalar TRIGGER_DEPTH = 1e-4f;
// An answer this close to the touching depth is always worked out again.
constexpr btScalar CLOSE_CALL = 1e-3f;
constexpr std::size_t MOST_REMEMBERED = 8192;

btScalar Reach(const btCollisionObject& object) {
    btVector3 center;
    btScalar radius = 0.f;
    object.getCollisionShape()->getBoundingSphere(center, radius);
    return radius + center.length();
}

btScalar Frobenius(const btMatrix3x3& m) {
    btScalar sum = 0.f;
    for (int row = 0; row < 3; ++row) sum += m[row].length2();
    return std::sqrt(sum);
}

}  // namespace

std::uint64_t TriggerPairMemory::KeyOf(const btBroadphasePair& pair) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(pair.m_pProxy0->m_uniqueId)) << 32) |
           static_cast<std::uint32_t>(pair.m_pProxy1->m_uniqueId);
}

btTransform TriggerPairMemory::Relative(const btCollisionObject& a, const btCollisionObject& b) {
    return a.getWorldTransform().inverseTimes(b.getWorldTransform());
}

bool TriggerPairMemory::StillHolds(const btBroadphasePair& pair) const {
    if (pair.m_algorithm == nullptr) return false;
    auto found = _placements.find(KeyOf(pair));
    if (found == _placements.end() || found->second.algorithm != pair.m_algorithm) return false;
    static thread_local btManifoldArray manifolds;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    if (manifolds.size() != 1) return false;
    const btPersistentManifold& manifold = *manifolds[0];
    // Nearest distance of the last answer; an empty manifold had nothing within its breaking distance.
    btScalar nearest = manifold.getContactBreakingThreshold();
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        nearest = std::min(nearest, manifold.getContactPoint(i).getDistance());
    const btScalar margin = std::abs(nearest + TRIGGER_DEPTH);
    if (margin < CLOSE_CALL) return false;
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // How far any point of b can have moved in a's frame since.
    const btTransform now = Relative(a, b);
    const btTransform& then = found->second.relative;
    const btScalar moved = (now.getOrigin() - then.getOrigin()).length() +
                           Frobenius(now.getBasis() - then.getBasis()) * found->second.reach;
    return 2.f * moved < margin;
}

void TriggerPairMemory::Remember(const btBroadphasePair& pair) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    _placements[KeyOf(pair)] = {pair.m_algorithm, Relative(a, b), Reach(b)};
}

void TriggerPairMemory::Prune() {
    if (_placements.size() > MOST_REMEMBERED) _placements.clear();
}

}  // namespace Engine
