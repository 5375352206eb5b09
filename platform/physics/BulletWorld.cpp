// Bullet's collision and dynamics objects for one physics world.
#include "platform/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/Debug.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ProxyTag.h"
#include "platform/physics/TriggerPairMemory.h"

namespace Engine {

namespace {

constexpr int GROUP_STATIC = 1;
constexpr int GROUP_MOVING = 2;
// Solids this close count as touching, so a body resting on the ground stays in contact.
constexpr float CONTACT_OFFSET = 0.01f;
// Triggers count overlaps deeper than this, so boxes set side by side do not touch.
constexpr float TRIGGER_DEPTH = 1e-4f;
// Objects added one by one leave the broadphase trees lopsided; past this many they are rebuilt.
constexpr int TIDY_AFTER_ADDING = 64;
// Steps after which Bullet has moved objects that stay still into its fixed tree, one by one.
constexpr int STEPS_TO_SETTLE = 3;

const ProxyTag& TagOf(const btCollisionObject* object) {
    return *static_cast<const ProxyTag*>(object->getUserPointer());
}

const ProxyTag& TagOf(const btBroadphaseProxy* proxy) {
    return TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Static-static pairs never reach the narrow phase, nor pairs that could report nothing.
class PairFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
            (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) {
            return false;
        }
        return ProxyTag::Interact(TagOf(a), TagOf(b));
    }
};

// The memory of the world that is stepping: Bullet's near callback is a plain function.
thread_local TriggerPairMemory* t_triggerPairs = nullptr;

// Pairs nobody would hear of keep their broadphase overlap but skip the narrow phase, and so do trigger
// pairs whose last answer still holds.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const ProxyTag& a = TagOf(pair.m_pProxy0);
    const ProxyTag& b = TagOf(pair.m_pProxy1);
    if (!ProxyTag::Heard(a, b)) return;
    const bool trigger = a.trigger || b.trigger;
    if (trigger && t_triggerPairs != nullptr && t_triggerPairs->StillHolds(pair)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    if (trigger && t_triggerPairs != nullptr) t_triggerPairs->Remember(pair);
}

class BroadphaseRay : public btBroadphaseRayCallback {
  public:
    BroadphaseRay(const btVector3& from, const btVector3& to, BulletWorld::RayVisitor& visitor)
        : _visitor(visitor) {
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0.f ? BT_LARGE_FLOAT : 1.f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.f;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        _visitor.Visit(TagOf(proxy));
        return true;
    }

  private:
    BulletWorld::RayVisitor& _visitor;
};

class LineCollector : public btIDebugDraw {
  public:
    explicit LineCollector(std::vector<PhysicsDebugLine>& lines) : _lines(lines) {}

    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        _lines.push_back({BulletMath::FromBullet(from), BulletMath::FromBullet(to),
                          Color{color.x(), color.y(), color.z(), 1.f}});
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char* text) override { Debug::LogWarning(text); }
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { _mode = mode; }
    int getDebugMode() const override { return _mode; }

  private:
    std::vector<PhysicsDebugLine>& _lines;
    int _mode = DBG_DrawWireframe;
};

btVector3 OutlineColor(const ProxyTag& tag) {
    if (tag.trigger) return {0.3f, 1.f, 0.3f};
    if (tag.dynamic) return {1.f, 0.6f, 0.2f};
    if (tag.bodyId != 0) return {0.3f, 0.6f, 1.f};
    return {0.7f, 0.7f, 0.7f};
}

}  // namespace

BulletWorld::BulletWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _filter(std::make_unique<PairFilter>()),
      _triggerPairs(std::make_unique<TriggerPairMemory>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())) {
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_filter.get());
    _dispatcher->setNearCallback(NearCallback);
    // Static objects sleep; their bounds are refreshed when they move, not every step.
    _world->setForceUpdateAllAabbs(false);
    _world->setGravity(btVector3(0.f, 0.f, 0.f));
    // Still objects keep the tree rebuilt for them; Bullet's steady reinsertion would only unbalance it.
    _broadphase->m_fupdates = 0;
    // The moved objects' new pairs are found in one walk of the trees a step, not one walk each.
    _broadphase->m_deferedcollide = true;
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::Add(btRigidBody& object, bool isStatic, bool collides) {
    const int group = !collides ? 0 : isStatic ? GROUP_STATIC : GROUP_MOVING;
    const int mask = !collides ? 0 : isStatic ? GROUP_MOVING : GROUP_STATIC | GROUP_MOVING;
    _world->addRigidBody(&object, group, mask);
    ++_addedSinceTidy;
}

void BulletWorld::TidyAfterAdding() {
    if (_addedSinceTidy < TIDY_AFTER_ADDING) return;
    _broadphase->optimize();
    _addedSinceTidy = 0;
    _stepsUntilSettled = STEPS_TO_SETTLE;
}

void BulletWorld::Remove(btRigidBody& object) {
    // Bodies resting on it must notice it has gone.
    const int manifolds = _dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(i);
        if (manifold->getBody0() == &object) {
            const_cast<btCollisionObject*>(manifold->getBody1())->activate();
        } else if (manifold->getBody1() == &object) {
            const_cast<btCollisionObject*>(manifold->getBody0())->activate();
        }
    }
    _world->removeRigidBody(&object);
}

void BulletWorld::RefreshBounds(btRigidBody& object) {
    _world->updateSingleAabb(&object);
}

void BulletWorld::Step(float dt) {
    // No substeps: the runtime already calls once per fixed step.
    t_triggerPairs = _triggerPairs.get();
    _world->stepSimulation(dt, 0);
    t_triggerPairs = nullptr;
    _triggerPairs->Prune();
    if (_stepsUntilSettled > 0 && --_stepsUntilSettled == 0) _broadphase->optimize();
}

void BulletWorld::CollectContacts(std::vector<FoundContact>& found) const {
    const int manifolds = _dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const ProxyTag& tagA = TagOf(manifold->getBody0());
        const ProxyTag& tagB = TagOf(manifold->getBody1());
        // Points left from before its listener went are stale.
        if (!ProxyTag::Heard(tagA, tagB)) continue;
        const bool trigger = tagA.trigger || tagB.trigger;
        const float limit = trigger ? -TRIGGER_DEPTH : CONTACT_OFFSET;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            if (point.getDistance() > limit) continue;
            // The indices name the compound child on a body's side.
            Collider* a = tagA.ColliderAt(point.m_index0);
            Collider* b = tagB.ColliderAt(point.m_index1);
            if (a == nullptr || b == nullptr) continue;
            FoundContact contact;
            contact.a = a;
            contact.b = b;
            contact.trigger = trigger;
            contact.point.point =
                BulletMath::FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            contact.point.normal = BulletMath::FromBullet(point.m_normalWorldOnB);
            contact.point.separation = point.getDistance();
            found.push_back(contact);
        }
    }
}

void BulletWorld::RayTest(const Vector3& from, const Vector3& to, RayVisitor& visitor) const {
    const btVector3 start = BulletMath::ToBullet(from);
    const btVector3 end = BulletMath::ToBullet(to);
    BroadphaseRay ray(start, end, visitor);
    _broadphase->rayTest(start, end, ray);
}

void BulletWorld::DrawOutlines(std::vector<PhysicsDebugLine>& lines) const {
    LineCollector collector(lines);
    _world->setDebugDrawer(&collector);
    const btCollisionObjectArray& objects = _world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* object = objects[i];
        _world->debugDrawObject(object->getWorldTransform(), object->getCollisionShape(),
                                OutlineColor(TagOf(object)));
    }
    _world->setDebugDrawer(nullptr);
}

}  // namespace Engine
