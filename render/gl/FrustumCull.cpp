// Box against frustum tests.
#include "render/gl/FrustumCull.h"

#include <glm/glm.hpp>

namespace Render {

bool FrustumCull::Outside(const Engine::Matrix4& viewProjection, const Engine::MeshBounds& box) {
    // Bit per plane: -x, +x, -y, +y, -z, +z; a plane every corner is beyond hides the box.
    int allOutside = 0x3f;
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vector4 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                    corner & 4 ? box.max.z : box.min.z, 1.f);
        const Engine::Vector4 clip = viewProjection * point;
        const int outside = (clip.x < -clip.w ? 1 : 0) | (clip.x > clip.w ? 2 : 0) |
                            (clip.y < -clip.w ? 4 : 0) | (clip.y > clip.w ? 8 : 0) |
                            (clip.z < -clip.w ? 16 : 0) | (clip.z > clip.w ? 32 : 0);
        allOutside &= outside;
        if (allOutside == 0) return false;
    }
    return true;
}

bool FrustumCull::Beyond(const Engine::Vector3& eye, float distance, const Engine::MeshBounds& box) {
    const Engine::Vector3 nearest = glm::clamp(eye, box.min, box.max);
    const Engine::Vector3 offset = nearest - eye;
    return glm::dot(offset, offset) > distance * distance;
}

}  // namespace Render
