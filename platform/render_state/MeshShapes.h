// Ready-made meshes centred on the origin: box, plane, cylinder, capsule, sphere, cone.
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
    // A cylinder's side without its ends, for a shaft whose ends other parts cover.
    static std::shared_ptr<Mesh> Tube(float radius = 0.5f, float height = 2.f, int segments = 24);
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.f, int segments = 24);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24);
    // Upright, its base at -height / 2 and its tip at height / 2.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.f, int segments = 24);

    // One mesh of each shape at unit size, shared by every caller: scaled copies of one mesh draw in one
    // batch, however many there are. Few sides: they serve small parts seen from afar.
    static const std::shared_ptr<Mesh>& UnitBox();
    static const std::shared_ptr<Mesh>& UnitCylinder();
    static const std::shared_ptr<Mesh>& UnitSphere();
    static const std::shared_ptr<Mesh>& UnitCone();
};

}  // namespace Engine
