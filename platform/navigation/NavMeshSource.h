// Marks geometry of its object for a navigation surface build: a box or a mesh, walkable or blocking.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render_state/Mesh.h"

namespace Engine {

class NavMeshSource : public Cloneable<NavMeshSource, Component> {
  public:
    enum class Shape { Box, Mesh };

    // A box in the object's space.
    static NavMeshSource Box(const Vector3& size, const Vector3& center = VECTOR3_ZERO, bool walkable = true);
    // Null takes the mesh of the object's mesh renderer at build time.
    static NavMeshSource FromMesh(std::shared_ptr<Engine::Mesh> mesh = nullptr, bool walkable = true);

    Shape GetShape() const { return _shape; }
    const Vector3& Size() const { return _size; }
    const Vector3& Center() const { return _center; }
    // Blocking geometry is never walked on, but still stands in the way.
    bool Walkable() const { return _walkable; }
    void SetWalkable(bool walkable) { _walkable = walkable; }
    // The mesh this source gives to a build, or null.
    const Engine::Mesh* SourceMesh() const;

  private:
    Shape _shape = Shape::Box;
    Vector3 _size{1.f};
    Vector3 _center{0.f};
    std::shared_ptr<Engine::Mesh> _mesh;
    bool _walkable = true;
};

}  // namespace Engine
