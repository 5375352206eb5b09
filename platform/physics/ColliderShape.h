// A Bullet shape that a collider built for one scale, with the mesh data it refers to kept alive.
#pragma once

#include <memory>

class btCollisionShape;

namespace Engine {

class TriangleMesh;

class ColliderShape {
  public:
    explicit ColliderShape(std::unique_ptr<btCollisionShape> shape,
                           std::shared_ptr<const TriangleMesh> mesh = nullptr);
    ColliderShape(const ColliderShape&) = delete;
    ColliderShape& operator=(const ColliderShape&) = delete;
    ~ColliderShape();

    btCollisionShape& Get() const { return *_shape; }

  private:
    // Before the shape, so the shape goes first.
    std::shared_ptr<const TriangleMesh> _mesh;
    std::unique_ptr<btCollisionShape> _shape;
};

}  // namespace Engine
