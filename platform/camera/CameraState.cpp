// Where a camera stands, looks and how wide it sees.
#include "platform/camera/CameraState.h"

#include "platform/math/Rotation.h"

namespace Engine {

CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float t) {
    return {glm::mix(from.position, to.position, t), Rotation::Slerp(from.rotation, to.rotation, t),
            from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t};
}

}  // namespace Engine
