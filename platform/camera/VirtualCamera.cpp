// A virtual camera.
#include "platform/camera/VirtualCamera.h"

#include <algorithm>
#include <stdexcept>

#include "platform/camera/CameraAim.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraNoise.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Engine {

// Cameras join a shared list when enabled and leave it when disabled; Best picks the winner from
// that list. UpdateState places the camera, then aims it, then adds noise to the returned state
// alone, so the shake never feeds into the next frame's damping.
VirtualCamera* VirtualCamera::Best() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : _live) {
        if (best == nullptr || camera->_priority > best->_priority ||
            (camera->_priority == best->_priority && camera->_liveOrder > best->_liveOrder)) {
            best = camera;
        }
    }
    return best;
}

void VirtualCamera::SetFieldOfView(float degrees) {
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(degrees > 0.f && degrees < 180.f)) {
        throw std::invalid_argument("a camera's field of view lies between 0 and 180 degrees");
    }
    _fieldOfView = degrees;
}

const CameraState& VirtualCamera::UpdateState(float deltaTime) {
    // A second call in the same frame must not advance damping and noise again.
    if (_updatedFrame == Time::FrameCount()) return _state;
    _updatedFrame = Time::FrameCount();
    Transform& transform = GetTransform();
    const GameObject& object = GetGameObject();
    if (auto* follow = object.GetComponent<CameraFollow>(); follow != nullptr && follow->Enabled()) {
        transform.SetPosition(follow->Place(transform.Position(), deltaTime, _snap));
    }
    if (auto* aim = object.GetComponent<CameraAim>(); aim != nullptr && aim->Enabled()) {
        // The position is read afresh, so the aim starts from where follow has just put the
        // camera.
        transform.SetRotation(aim->Aim(transform.Position(), transform.Rotation(), deltaTime, _snap));
    }
    _snap = false;
    _state = {transform.Position(), transform.Rotation(), _fieldOfView};
    if (auto* noise = object.GetComponent<CameraNoise>(); noise != nullptr && noise->Enabled()) {
        const CameraNoise::Offset shake = noise->Sample(deltaTime);
        // Shifted before the rotation is shaken, so the offset follows the unshaken axes.
        _state.position += _state.rotation * shake.position;
        _state.rotation = _state.rotation * shake.rotation;
    }
    return _state;
}

void VirtualCamera::OnEnable() {
    // Two equals with orders 1 and 2: re-enabling the first gives it 3, and it wins.
    _liveOrder = ++_liveCount;
    _snap = true;
    _updatedFrame = -1;
    _live.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(_live, this);
}

}  // namespace Engine
