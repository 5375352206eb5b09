// A rendering camera: a perspective lens on its object's transform, and conversions between world,
// viewport (0 to 1) and screen points (pixels, y upward from the bottom-left corner).
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector.h"

namespace Engine {

class Camera : public Cloneable<Camera, Component> {
  public:
    static constexpr float DEFAULT_FIELD_OF_VIEW = 60.f;
    static constexpr float DEFAULT_NEAR_CLIP = 0.3f;
    static constexpr float DEFAULT_FAR_CLIP = 1000.f;

    // The live camera marked main, or null.
    static Camera* Main();

    bool IsMain() const { return _main; }
    void SetMain(bool main) { _main = main; }
    // Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _near; }
    float FarClipPlane() const { return _far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    // Width over height of the screen.
    float Aspect() const;

    // Into the camera's frame: x right, y up, z forward.
    Matrix4 WorldToCameraMatrix() const;
    // From the camera's frame to OpenGL clip space.
    Matrix4 ProjectionMatrix() const;

    // z is the distance in front of the camera along its forward axis.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // z is the distance in front of the camera at which the point is placed.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // From the near plane, through the point.
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline std::vector<Camera*> _live;

    bool _main = false;
    float _fieldOfView = DEFAULT_FIELD_OF_VIEW;
    float _near = DEFAULT_NEAR_CLIP;
    float _far = DEFAULT_FAR_CLIP;
};

}  // namespace Engine
