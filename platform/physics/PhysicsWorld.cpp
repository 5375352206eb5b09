// The physics service: registration of colliders and bodies, the step, write-back, contacts and ray casts.
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/FoundContact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RigidbodyProxy.h"

namespace Engine {

namespace {

// Keeps Bullet in step with the game's colliders and rigidbodies. Additions and setting changes
// mark things pending, and Flush later builds them in Bullet: bodies first, then colliders, then
// compounds. A solid convex collider on a dynamic body becomes a part of that body's compound;
// others get an object of their own. A step flushes, copies moved transforms in, simulates, writes
// poses back and then reports contacts. Stored matrices tell the game's moves from those the step
// wrote, and ray casts test stored poses, not live transforms.
btTransform ColliderTransform(const ColliderPose& pose, const Vector3& center) {
    return BulletMath::ToBullet(pose.ToWorld(center), pose.rotation);
}

// The matrix passed in must be the transform's own world matrix; its fourth column is the
// position.
ColliderPose PoseOf(const Transform& transform, const Matrix4& world) {
    return {Vector3(world[3]), transform.Rotation(), transform.LossyScale()};
}

}  // namespace

// Finds the nearest hit, or every hit, among the colliders whose bounds the ray crosses.
class PhysicsWorld::RayQuery : public BulletWorld::RayVisitor {
  public:
    // A null list asks for the nearest hit alone. The direction must have unit length, so that
    // distances along it are world distances.
    RayQuery(const Vector3& origin, const Vector3& direction, float reach, std::vector<RaycastHit>* all)
        : _origin(origin), _direction(direction), _reach(reach), _all(all) {}

    void Visit(const ProxyTag& tag) override {
        if (tag.collider != nullptr) {
            Try(*tag.collider);
        } else if (tag.body != nullptr) {
            // A compound is one object to Bullet, so its parts are tried separately and the hit
            // names the collider that was met.
            for (Collider* part : tag.body->children) Try(*part);
        }
    }

    bool found = false;
    RaycastHit nearest;

  private:
    void Try(Collider& collider) {
        // When only the nearest counts, a hit shortens the ray for the colliders still to come:
        // with a reach of 100 and a hit at 12, the rest are tested up to 12. Collecting all hits
        // keeps the full reach.
        const float limit = _all == nullptr && found ? nearest.distance : _reach;
        RaycastHit hit;
        if (!collider.RaycastShape(collider._proxy->pose, _origin, _direction, limit, hit)) return;
        hit.collider = &collider;
        if (_all != nullptr) {
            _all->push_back(hit);
        } else if (!found || hit.distance < nearest.distance) {
            nearest = hit;
            found = true;
        }
    }

    Vector3 _origin;
    Vector3 _direction;
    float _reach;
    std::vector<RaycastHit>* _all;
};

PhysicsWorld::PhysicsWorld()
    : _bullet(std::make_unique<BulletWorld>()), _contacts(std::make_unique<ContactTracker>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Whatever is still registered lets go of its Bullet objects before Bullet goes.
    for (RigidbodyProxy* body : _dynamic) {
        if (body->inWorld) _bullet->Remove(*body->body);
    }
    for (Collider* collider : _colliders) {
        if (collider->_proxy->inWorld) _bullet->Remove(*collider->_proxy->object);
    }
    // The components can outlive the world, so they are left unregistered, with no proxy and id 0.
    // Bodies go before colliders because their compounds point at shapes the collider proxies own.
    for (Rigidbody* body : _bodies) {
        body->_proxy.reset();
        body->_bodyId = 0;
    }
    for (Collider* collider : _colliders) {
        collider->_proxy.reset();
        collider->_contactId = 0;
    }
}

PhysicsWorld& PhysicsWorld::Current() {
    return Runtime::Current().Service<PhysicsWorld>();
}

std::uint32_t PhysicsWorld::NextId() {
    // 0 means not registered, so a counter that wraps around skips it. Colliders and bodies draw
    // from the same counter.
    if (++_nextId == 0) ++_nextId;
    return _nextId;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _gravity = gravity;
    for (RigidbodyProxy* body : _dynamic) {
        // A body not built yet is passed over; RebuildBody applies the gravity of that moment.
        if (body->body != nullptr) body->ApplySettings(_gravity);
    }
}

// Registration ----------------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider._proxy != nullptr) return;
    collider._proxy = std::make_unique<ColliderProxy>();
    collider._contactId = NextId();
    // Remembers the slot in _colliders, so that Release can take the collider out without a
    // search.
    collider._proxy->index = static_cast<int>(_colliders.size());
    _colliders.push_back(&collider);
    MarkPending(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    // Read before Release, which clears the id. The contacts end last because their handlers run
    // game code, which then finds the collider fully unregistered.
    const std::uint32_t id = collider._contactId;
    Release(collider);
    _contacts->EndContacts(id);
}

// As RemoveCollider, but no handler runs and the other side hears nothing of the end.
void PhysicsWorld::DropCollider(Collider& collider) {
    const std::uint32_t id = collider._contactId;
    Release(collider);
    _contacts->Forget(id);
}

void PhysicsWorld::Release(Collider& collider) {
    ColliderProxy& proxy = *collider._proxy;
    TakeOut(collider);
    if (proxy.pending) std::erase(_pendingColliders, &collider);
    // The last collider fills the gap: removing slot 1 of four moves slot 3 into slot 1. When the
    // collider is itself the last, it is moved onto itself and then popped, so its proxy must live
    // until after that.
    Collider* moved = _colliders.back();
    _colliders[proxy.index] = moved;
    moved->_proxy->index = proxy.index;
    _colliders.pop_back();
    collider._proxy.reset();
    collider._contactId = 0;
}

void PhysicsWorld::ColliderChanged(Collider& collider, bool shapeChanged) {
    if (shapeChanged) collider._proxy->shapeDirty = true;
    MarkPending(collider);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body._bodyId != 0) return;
    body._bodyId = NextId();
    _bodies.push_back(&body);
    MarkPending(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    // Comes first so that the parts let go of the compound. The colliders are then marked, and the
    // next flush finds them another body or makes them static.
    ReleaseBodyProxy(body);
    MarkCollidersOf(body);
    std::erase(_bodies, &body);
    std::erase(_pendingBodies, &body);
    body._bodyId = 0;
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
    MarkPending(body);
}

void PhysicsWorld::MarkPending(Collider& collider) {
    ColliderProxy& proxy = *collider._proxy;
    // The flag keeps a collider from being queued twice, however often it changes before the next
    // flush.
    if (proxy.pending) return;
    proxy.pending = true;
    _pendingColliders.push_back(&collider);
}

void PhysicsWorld::MarkPending(Rigidbody& body) {
    if (std::find(_pendingBodies.begin(), _pendingBodies.end(), &body) == _pendingBodies.end()) {
        _pendingBodies.push_back(&body);
    }
}

void PhysicsWorld::MarkCollidersOf(Rigidbody& body) {
    const Transform& root = body.GetTransform();
    for (Collider* collider : _colliders) {
        // Checks both ways: an attached collider may have left the hierarchy since the last flush,
        // and one below the body may not be attached yet.
        if (collider->_proxy->attached == &body || collider->GetTransform().IsChildOf(root)) {
            MarkPending(*collider);
        }
    }
}

void PhysicsWorld::MarkRebuild(RigidbodyProxy& body) {
    // Out of the world at once, so Bullet never meets a compound whose parts are changing.
    if (body.inWorld) {
        _bullet->Remove(*body.body);
        body.inWorld = false;
    }
    body.rebuild = true;
}

void PhysicsWorld::TakeOut(Collider& collider) {
    ColliderProxy& proxy = *collider._proxy;
    if (proxy.compound != nullptr) {
        // Takes the body out of the world before its list of parts changes. The compound itself
        // keeps the old part until RebuildBody replaces it.
        MarkRebuild(*proxy.compound);
        std::erase(proxy.compound->children, &collider);
        proxy.compound = nullptr;
    }
    if (proxy.inWorld) {
        _bullet->Remove(*proxy.object);
        proxy.inWorld = false;
    }
}

void PhysicsWorld::ReleaseBodyProxy(Rigidbody& body) {
    if (body._proxy == nullptr) return;
    RigidbodyProxy& proxy = *body._proxy;
    if (proxy.inWorld) _bullet->Remove(*proxy.body);
    // While a body is simulated its velocity lives in Bullet, so it is copied back for a later
    // proxy to start from. A body that has just turned kinematic keeps the values in its
    // component.
    if (proxy.body != nullptr && !body._kinematic) {
        body._velocity = proxy.Velocity();
        body._angularVelocity = proxy.AngularVelocity();
    }
    for (Collider* part : proxy.children) {
        // Cleared directly, so the later refresh of the part does not reach for a compound that is
        // gone.
        part->_proxy->compound = nullptr;
        MarkPending(*part);
    }
    std::erase(_dynamic, &proxy);
    body._proxy.reset();
}

// Bringing changes into Bullet ------------------------------------------------------------------------

void PhysicsWorld::Flush() {
    if (_pendingBodies.empty() && _pendingColliders.empty()) return;
    // Bodies first: colliders then join the bodies that exist.
    _flushBodies.swap(_pendingBodies);
    for (Rigidbody* body : _flushBodies) RefreshBody(*body);
    _flushBodies.clear();
    // Taken only after the bodies, because refreshing a body marks colliders that must be part of
    // this same round.
    _flushColliders.swap(_pendingColliders);
    for (Collider* collider : _flushColliders) {
        collider->_proxy->pending = false;
        RefreshCollider(*collider);
    }
    _flushColliders.clear();
    // Runs after all colliders have joined or left, so a body that gains ten parts in one flush is
    // rebuilt once.
    for (RigidbodyProxy* body : _dynamic) {
        if (body->rebuild) RebuildBody(*body);
    }
    _bullet->TidyAfterAdding();
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    // A proxy is kept only for a dynamic body. The body's colliders are refreshed either way,
    // since this decides whether they are compound parts or separate objects.
    const bool dynamic = !body._kinematic;
    if (dynamic && body._proxy == nullptr) {
        body._proxy = std::make_unique<RigidbodyProxy>(body);
        _dynamic.push_back(body._proxy.get());
    } else if (!dynamic && body._proxy != nullptr) {
        ReleaseBodyProxy(body);
    }
    MarkCollidersOf(body);
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
    ColliderProxy& proxy = *collider._proxy;
    TakeOut(collider);
    Rigidbody* body = collider.AttachedRigidbody();
    proxy.attached = body;
    const Transform& transform = collider.GetTransform();
    proxy.syncedMatrix = transform.LocalToWorldMatrix();
    proxy.pose = PoseOf(transform, proxy.syncedMatrix);
    // A collider that only moved keeps its shape; building a new one is left to a changed shape or
    // scale.
    if (proxy.shapeDirty || proxy.pose.scale != proxy.shapeScale) {
        // The old object is out of the world, so it may point at the old shape until it gets the new one.
        proxy.shape = collider.BuildShape(proxy.pose.scale);
        proxy.shapeScale = proxy.pose.scale;
        proxy.shapeDirty = false;
    }
    // Without a shape, as for a mesh collider with no mesh set, the collider stays registered but
    // has nothing in Bullet.
    if (proxy.shape == nullptr) {
        proxy.object.reset();
        return;
    }
    proxy.tag = ProxyTag{&collider, nullptr, body != nullptr ? body->_bodyId : 0, collider._isTrigger, false};
    const bool simulated = body != nullptr && body->_proxy != nullptr;
    // Parts have no object of their own: the compound holds their shape, and the body is rebuilt
    // at the end of the flush. Triggers and meshes on a dynamic body go on below and follow it as
    // separate objects.
    if (simulated && !collider._isTrigger && collider.IsConvex()) {
        proxy.object.reset();
        proxy.compound = body->_proxy.get();
        proxy.compound->children.push_back(&collider);
        MarkRebuild(*proxy.compound);
        return;
    }
    if (simulated && !collider._isTrigger) {
        Debug::LogWarning("a mesh collider cannot be simulated; it follows its dynamic body on '" +
                          collider.GetGameObject().Name() + "'");
    }
    const bool isStatic = body == nullptr;
    if (proxy.object == nullptr) {
        proxy.object = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0.f, nullptr, &proxy.shape->Get()));
    } else {
        proxy.object->setCollisionShape(&proxy.shape->Get());
    }
    btRigidBody& object = *proxy.object;
    // Bullet keeps this bare pointer to the tag inside the proxy, so the proxy must outlive the
    // object's stay in the world.
    object.setUserPointer(&proxy.tag);
    // A trigger pushes nothing, so a moving one needs no velocity worked out from its motion each step:
    // only solid kinematic objects are kinematic to Bullet.
    const bool kinematic = !isStatic && !collider._isTrigger;
    // A solid collider on a kinematic body is kinematic; a trigger is static with no contact
    // response, whether it has a body or not.
    int flags = kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider._isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // Static objects sleep and are touched only when they move; kinematic ones are always awake.
    object.forceActivationState(isStatic ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    const btTransform placed = ColliderTransform(proxy.pose, collider._center);
    object.setWorldTransform(placed);
    // The object may be an old one used again. Equal placements and zero velocities keep a jump to
    // the new place from being read as motion.
    object.setInterpolationWorldTransform(placed);
    object.setLinearVelocity(btVector3(0.f, 0.f, 0.f));
    object.setAngularVelocity(btVector3(0.f, 0.f, 0.f));
    object.setInterpolationLinearVelocity(btVector3(0.f, 0.f, 0.f));
    object.setInterpolationAngularVelocity(btVector3(0.f, 0.f, 0.f));
    _bullet->Add(object, isStatic);
    proxy.inWorld = true;
}

void PhysicsWorld::RebuildBody(RigidbodyProxy& proxy) {
    Rigidbody& owner = proxy.owner;
    const Transform& transform = owner.GetTransform();
    const btTransform pose = BulletMath::ToBullet(transform.Position(), transform.Rotation());
    // Parts are placed relative to the body: unrotated, with the body at x = 10 and a part at x =
    // 12, the child sits at 2.
    const btTransform toBody = pose.inverse();
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(proxy.children.size()));
    // Child shapes are added in the order of the children list; SyncBodies relies on the same
    // index for both.
    for (Collider* part : proxy.children) {
        compound->addChildShape(toBody * ColliderTransform(part->_proxy->pose, part->_center),
                                &part->_proxy->shape->Get());
    }
    btCollisionShape* shape = proxy.children.empty() ? proxy.emptyShape.get() : compound.get();
    // The first build hands over the velocity and force stored while there was no Bullet body.
    // Later rebuilds only change the shape, so the body keeps the velocity it has in Bullet.
    if (proxy.body == nullptr) {
        proxy.body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(owner._mass, nullptr, shape));
        proxy.body->setUserPointer(&proxy.tag);
        proxy.body->setLinearVelocity(BulletMath::ToBullet(owner._velocity));
        proxy.body->setAngularVelocity(BulletMath::ToBullet(owner._angularVelocity));
        proxy.body->applyCentralForce(BulletMath::ToBullet(owner._pendingForce));
        owner._pendingForce = VECTOR3_ZERO;
    } else {
        proxy.body->setCollisionShape(shape);
    }
    // Frees the previous compound, which must wait until the body has been given the new shape
    // above.
    proxy.compound = std::move(compound);
    proxy.body->setWorldTransform(pose);
    proxy.body->setInterpolationWorldTransform(pose);
    proxy.ApplySettings(_gravity);
    proxy.tag = ProxyTag{nullptr, &proxy, owner._bodyId, false, true};
    _bullet->Add(*proxy.body, false, !proxy.children.empty());
    proxy.inWorld = true;
    proxy.rebuild = false;
    // Notes this placement as known, so that SyncBodies does not take it for a move by the game.
    proxy.writtenMatrix = transform.LocalToWorldMatrix();
}

// The step -------------------------------------------------------------------------------------------

void PhysicsWorld::PhysicsStep(float dt) {
    // The order matters: pending changes and the game's own moves must reach Bullet before it
    // steps, and poses are written back before the contact handlers run, so handlers see objects
    // where the step left them.
    Flush();
    SyncColliders(false);
    SyncBodies();
    _bullet->Step(dt);
    WriteBackBodies();
    DeliverContacts();
}

void PhysicsWorld::SyncTransforms() {
    Flush();
    // No step follows here to refresh the bounds of moving objects, so it is asked for now;
    // otherwise rays would search the old places.
    SyncColliders(true);
    SyncBodies();
}

void PhysicsWorld::SyncColliders(bool refreshBounds) {
    for (Collider* collider : _colliders) {
        ColliderProxy& proxy = *collider->_proxy;
        // Compound parts have no object in the world and are handled by SyncBodies.
        if (!proxy.inWorld) continue;
        const Transform& transform = collider->GetTransform();
        // Most colliders stand still: their transform says so without a look at the matrix.
        if (transform.WorldUnchangedSince(proxy.syncedVersion)) continue;
        const Matrix4& world = transform.LocalToWorldMatrix();
        proxy.syncedVersion = transform.WorldVersion();
        // The transform may have been set to the values it already had; then nothing needs to
        // move.
        if (world == proxy.syncedMatrix) continue;
        proxy.syncedMatrix = world;
        proxy.pose = PoseOf(transform, world);
        // A new scale needs a new shape, so the whole collider is refreshed by the flush after the
        // loop instead of being moved here.
        if (proxy.pose.scale != proxy.shapeScale) {
            MarkPending(*collider);
            continue;
        }
        const btTransform placed = ColliderTransform(proxy.pose, collider->_center);
        proxy.object->setWorldTransform(placed);
        // Kinematic objects keep their previous placement as the interpolation one: Bullet takes
        // their velocity from the difference, and refreshes their bounds in the step.
        if (proxy.attached == nullptr) {
            proxy.object->setInterpolationWorldTransform(placed);
            _bullet->RefreshBounds(*proxy.object);
        } else if (refreshBounds) {
            _bullet->RefreshBounds(*proxy.object);
        }
    }
    Flush();
}

void PhysicsWorld::SyncBodies() {
    for (RigidbodyProxy* proxy : _dynamic) {
        if (!proxy->inWorld) continue;
        btRigidBody& body = *proxy->body;
        const Transform& transform = proxy->owner.GetTransform();
        const Matrix4& world = transform.LocalToWorldMatrix();
        bool moved = false;
        // writtenMatrix is what the last step or rebuild left, so a difference means that the
        // object was moved from outside the physics.
        if (world != proxy->writtenMatrix) {
            // Game code placed the object: the body jumps there and keeps its velocity.
            const btTransform pose = BulletMath::ToBullet(transform.Position(), transform.Rotation());
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            body.activate(true);
            proxy->writtenMatrix = world;
            moved = true;
        }
        // Taken after a possible jump, so the parts are measured from the body's new place.
        const btTransform toBody = body.getWorldTransform().inverse();
        bool reshaped = false;
        for (std::size_t i = 0; i < proxy->children.size(); ++i) {
            Collider& part = *proxy->children[i];
            ColliderProxy& partProxy = *part._proxy;
            const Transform& partTransform = part.GetTransform();
            const Matrix4& partWorld = partTransform.LocalToWorldMatrix();
            if (partWorld == partProxy.syncedMatrix) continue;
            partProxy.syncedMatrix = partWorld;
            partProxy.pose = PoseOf(partTransform, partWorld);
            if (partProxy.pose.scale != partProxy.shapeScale) {
                MarkPending(part);
                continue;
            }
            // A part on the body's own object keeps its offset; one on a child object may have moved.
            if (&partTransform == &transform) continue;
            // The last argument puts off the compound's box, which is then worked out once after
            // all parts instead of for each moved one.
            proxy->compound->updateChildTransform(
                static_cast<int>(i), toBody * ColliderTransform(partProxy.pose, part._center), false);
            reshaped = true;
        }
        if (reshaped) proxy->compound->recalculateLocalAabb();
        if (moved || reshaped) _bullet->RefreshBounds(body);
        // A body can fall asleep during the step; this lets WriteBackBodies still copy its last
        // movement.
        proxy->activeBeforeStep = body.isActive();
        // The step changes velocities as it resolves a hit, while contacts report how fast the
        // sides met: a ball landing at -5 may already be moving up afterwards.
        proxy->velocityBeforeStep = proxy->Velocity();
    }
    Flush();
}

void PhysicsWorld::WriteBackBodies() {
    for (RigidbodyProxy* proxy : _dynamic) {
        if (!proxy->inWorld || !(proxy->activeBeforeStep || proxy->body->isActive())) continue;
        const btTransform& pose = proxy->body->getWorldTransform();
        Transform& transform = proxy->owner.GetTransform();
        transform.SetPositionAndRotation(BulletMath::FromBullet(pose.getOrigin()),
                                         BulletMath::FromBullet(pose.getRotation()));
        proxy->writtenMatrix = transform.LocalToWorldMatrix();
        for (Collider* part : proxy->children) {
            ColliderProxy& partProxy = *part->_proxy;
            const Transform& partTransform = part->GetTransform();
            // The parts moved along with the body; noting their matrices keeps the next SyncBodies
            // from seeing that as a change.
            partProxy.syncedMatrix = partTransform.LocalToWorldMatrix();
            partProxy.pose = PoseOf(partTransform, partProxy.syncedMatrix);
        }
        // Bullet took the bounds before moving the body; ray casts until the next step need the new ones.
        _bullet->RefreshBounds(*proxy->body);
    }
}

void PhysicsWorld::DeliverContacts() {
    _found.clear();
    _bullet->CollectContacts(_found);
    for (FoundContact& contact : _found) {
        // ContactTracker builds its key from the lower id first, so one pair gives the same key in
        // every step. For ids 7 and 3 the sides are swapped and the normal is flipped, so it still
        // points from b toward a.
        if (contact.a->_contactId > contact.b->_contactId) {
            std::swap(contact.a, contact.b);
            contact.point.normal = -contact.point.normal;
        }
        // Worked out after the swap, so it needs no change of sign.
        if (!contact.trigger) contact.relativeVelocity = VelocityOf(*contact.b) - VelocityOf(*contact.a);
    }
    _contacts->Update(_found);
}

Vector3 PhysicsWorld::VelocityOf(const Collider& collider) const {
    const ColliderProxy& proxy = *collider._proxy;
    // A part moves with its dynamic body, a separate object on a body has the velocity Bullet
    // holds for it, and a static collider has none.
    if (proxy.compound != nullptr) return proxy.compound->velocityBeforeStep;
    if (proxy.object != nullptr && proxy.attached != nullptr) {
        return BulletMath::FromBullet(proxy.object->getLinearVelocity());
    }
    return VECTOR3_ZERO;
}

// Queries --------------------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           RaycastHit& hit) {
    // Brings in colliders added or changed since the last step. Those that only moved are met at
    // their old place until SyncTransforms or the next step.
    Flush();
    const float length = glm::length(direction);
    // Written as negations so that NaN is turned away too, along with a zero direction and a
    // distance of zero or less.
    if (!(length > 0.f) || !(maxDistance > 0.f)) return false;
    const Vector3 unit = direction / length;
    // The cap keeps an infinite distance out of the end point, where infinity times a zero
    // component would give NaN.
    const float reach = std::min(maxDistance, RAY_LIMIT);
    RayQuery query(origin, unit, reach, nullptr);
    _bullet->RayTest(origin, origin + unit * reach, query);
    if (!query.found) return false;
    // Written only on success; a miss leaves the caller's hit as it was.
    hit = query.nearest;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance) {
    Flush();
    std::vector<RaycastHit> hits;
    const float length = glm::length(direction);
    if (!(length > 0.f) || !(maxDistance > 0.f)) return hits;
    const Vector3 unit = direction / length;
    const float reach = std::min(maxDistance, RAY_LIMIT);
    RayQuery query(origin, unit, reach, &hits);
    _bullet->RayTest(origin, origin + unit * reach, query);
    // Bullet visits colliders in no useful order, so the hits are sorted here; those at equal
    // distance come in no particular order.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<PhysicsDebugLine> PhysicsWorld::DebugLines() {
    // Pending changes go in first, so the outlines show the colliders a ray cast would test now.
    Flush();
    std::vector<PhysicsDebugLine> lines;
    _bullet->DrawOutlines(lines);
    return lines;
}

}  // namespace Engine
