// A capsule around the collider's center: a cylinder along one local axis capped by half spheres.
#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Cloneable<CapsuleCollider, Collider> {
  public:
    enum class Axis { X, Y, Z };

    CapsuleCollider() = default;
    // height is the whole length, caps included; a height below twice the radius makes a sphere.
    CapsuleCollider(const Vector3& center, float radius, float height, Axis axis = Axis::Y);

    float Radius() const { return _radius; }
    float Height() const { return _height; }
    Axis Direction() const { return _axis; }
    // Each throws std::invalid_argument for a negative value.
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(Axis axis);

  protected:
    std::unique_ptr<ColliderShape> BuildShape(const Vector3& scale) const override;
    bool RaycastShape(const ColliderPose& pose, const Vector3& origin, const Vector3& direction,
                      float maxDistance, RaycastHit& hit) const override;
    Vector3 ClosestPointShape(const ColliderPose& pose, const Vector3& point) const override;
    Engine::Bounds BoundsShape(const ColliderPose& pose) const override;

  private:
    // The world radius and the end points of the segment the capsule is swept around.
    struct Segment {
        Vector3 a;
        Vector3 b;
        float radius;
    };
    // The scaled radius and the length of the segment between the caps' centres.
    void Scaled(const Vector3& scale, float& radius, float& segmentLength) const;
    Segment WorldSegment(const ColliderPose& pose) const;

    float _radius = 0.5f;
    float _height = 2.f;
    Axis _axis = Axis::Y;
};

}  // namespace Engine
