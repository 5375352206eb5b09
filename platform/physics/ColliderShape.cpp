// A Bullet shape that a collider built for one scale.
#include "platform/physics/ColliderShape.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/TriangleMesh.h"

namespace Engine {

ColliderShape::ColliderShape(std::unique_ptr<btCollisionShape> shape,
                             std::shared_ptr<const TriangleMesh> mesh)
    : _mesh(std::move(mesh)), _shape(std::move(shape)) {}

ColliderShape::~ColliderShape() = default;

}  // namespace Engine
