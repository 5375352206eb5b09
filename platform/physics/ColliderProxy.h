// The physics world's record of one registered collider: its shape, its Bullet object, where it stands.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Vector.h"
#include "platform/physics/ColliderPose.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ProxyTag.h"

class btRigidBody;

namespace Engine {

class Collider;
class Rigidbody;
struct RigidbodyProxy;

struct ColliderProxy {
    ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy();

    // Null for an empty mesh collider, which takes no part.
    std::unique_ptr<ColliderShape> shape;
    Vector3 shapeScale{0.f};
    bool shapeDirty = true;
    // The collider's own Bullet object; null while its shape is part of a dynamic body's compound.
    std::unique_ptr<btRigidBody> object;
    bool inWorld = false;
    RigidbodyProxy* compound = nullptr;
    Rigidbody* attached = nullptr;
    ProxyTag tag;
    // The object's world matrix when the pose was last taken, to notice when it moves.
    Matrix4 syncedMatrix{0.f};
    // The transform's world version then: the same version, not moved since, means the same matrix.
    std::uint32_t syncedVersion = 0;
    // The pose that ray casts and the Bullet object use.
    ColliderPose pose;
    int index = -1;
    bool pending = false;
};

}  // namespace Engine
