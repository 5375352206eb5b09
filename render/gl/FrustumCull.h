// Whether a world box can show in a view: outside the view's frustum, or beyond a distance, it cannot.
#pragma once

#include "platform/math/Vector.h"
#include "platform/render_state/Mesh.h"

namespace Render {

class FrustumCull {
  public:
    // True when every corner lies beyond one and the same clip plane of viewProjection.
    static bool Outside(const Engine::Matrix4& viewProjection, const Engine::MeshBounds& box);
    // True when the box's nearest point is farther from eye than distance.
    static bool Beyond(const Engine::Vector3& eye, float distance, const Engine::MeshBounds& box);
};

}  // namespace Render
