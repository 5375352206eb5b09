// Ready-made meshes centred on the origin: box, plane, cylinder, capsule, sphere.
#pragma once

#include <memory>

#include "platform/render_state/Mesh.h"

namespace Engine {

class MeshShapes {
  public:
    static std::shared_ptr<Mesh> Box(const Vector3& size = VECTOR3_ONE);
    // Facing up, width along x and depth along z, cut into segments x segments quads.
    static std::shared_ptr<Mesh> Plane(float width = 10.f, float depth = 10.f, int segments = 1);
    // Upright; height is the whole height, caps included for the capsule.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.f, int segments = 24);
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.f, int segments = 24);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24);
};

}  // namespace Engine
