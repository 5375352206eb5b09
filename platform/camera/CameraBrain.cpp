// Films through the winning virtual camera.
#include "platform/camera/CameraBrain.h"

#include <stdexcept>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Engine {

// Each late update asks the best live virtual camera for its state and writes that state, or a mix
// with the outgoing camera's, to this object's transform and any Camera beside it. A change of
// winner blends only if something was shown before and the blend time is above zero; otherwise it
// cuts.
void CameraBrain::SetBlendTime(float seconds) {
    if (seconds < 0.f) throw std::invalid_argument("a blend time must not be negative");
    _blendTime = seconds;
}

void CameraBrain::LateUpdate() {
    const float deltaTime = Time::DeltaTime();
    VirtualCamera* best = VirtualCamera::Best();
    if (best != _active.Get()) {
        if (best != nullptr && _shown && _blendTime > 0.f) {
            // An interrupted blend goes on from the pose it had reached.
            _from = _blending ? nullptr : _active;
            _fromState = _shownState;
            _blendElapsed = 0.f;
            _blending = true;
        } else {
            _blending = false;
        }
        _active = best;
    } else if (_blending) {
        // Time grows only from the frame after the switch, so a blend starts at ratio 0.
        _blendElapsed += deltaTime;
    }
    if (best == nullptr) return;
    const CameraState& to = best->UpdateState(deltaTime);
    if (!_blending) {
        Show(to);
        return;
    }
    if (VirtualCamera* from = _from.Get(); from != nullptr && from->IsActiveAndEnabled()) {
        _fromState = from->UpdateState(deltaTime);
    }
    // Tested before the division below, so a blend time set to 0 midway ends the blend instead of
    // dividing by zero.
    if (_blendElapsed >= _blendTime) {
        _blending = false;
        Show(to);
        return;
    }
    Show(CameraState::Lerp(_fromState, to, Easing::Evaluate(_blendEase, _blendElapsed / _blendTime)));
}

void CameraBrain::Show(const CameraState& state) {
    _shown = true;
    _shownState = state;
    GetTransform().SetPositionAndRotation(state.position, state.rotation);
    if (auto* camera = GetComponent<Camera>()) camera->SetFieldOfView(state.fieldOfView);
}

}  // namespace Engine
