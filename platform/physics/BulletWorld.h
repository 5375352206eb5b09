// Bullet's collision and dynamics objects for one physics world, set up for the engine's pairing rules.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/physics/FoundContact.h"
#include "platform/physics/PhysicsDebugLine.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btIDebugDraw;
struct btOverlapFilterCallback;

namespace Engine {

struct ProxyTag;
class TriggerPairMemory;

class BulletWorld {
  public:
    // Told about every object whose bounds a ray crosses.
    class RayVisitor {
      public:
        virtual ~RayVisitor() = default;
        virtual void Visit(const ProxyTag& tag) = 0;
    };

    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;
    ~BulletWorld();

    // A static object never pairs with another static one; one that collides with nothing only moves.
    void Add(btRigidBody& object, bool isStatic, bool collides = true);
    void Remove(btRigidBody& object);
    void RefreshBounds(btRigidBody& object);
    // Rebuilds the broadphase trees once many objects have joined, as when a scene is built, and again
    // when Bullet has moved the still ones into its tree of fixed objects.
    void TidyAfterAdding();
    void Step(float dt);

    // Contact points of the last step that count: touching for solids, overlapping for triggers.
    void CollectContacts(std::vector<FoundContact>& found) const;
    void RayTest(const Vector3& from, const Vector3& to, RayVisitor& visitor) const;
    void DrawOutlines(std::vector<PhysicsDebugLine>& lines) const;

  private:
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    std::unique_ptr<TriggerPairMemory> _triggerPairs;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    int _addedSinceTidy = 0;
    int _stepsUntilSettled = 0;
};

}  // namespace Engine
