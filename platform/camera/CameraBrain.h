// Sits on the main camera and films through the winning virtual camera, blending when the winner changes.
#pragma once

#include "platform/camera/CameraState.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/tween/Easing.h"

namespace Engine {

class CameraBrain : public Cloneable<CameraBrain, Component> {
  public:
    static constexpr float DEFAULT_BLEND_TIME = 0.5f;

    // 0 cuts.
    float BlendTime() const { return _blendTime; }
    void SetBlendTime(float seconds);
    Ease BlendEase() const { return _blendEase; }
    void SetBlendEase(Ease ease) { _blendEase = ease; }

    VirtualCamera* ActiveCamera() const { return _active.Get(); }
    bool IsBlending() const { return _blending; }

  protected:
    // After tweens have moved the targets; a target moved in another late hook is seen a frame later.
    void LateUpdate() override;

  private:
    void Show(const CameraState& state);

    float _blendTime = DEFAULT_BLEND_TIME;
    Ease _blendEase = Ease::InOutQuad;
    Handle<VirtualCamera> _active;
    // The camera blended away from, while it stays live; else the pose it had when the blend began.
    Handle<VirtualCamera> _from;
    CameraState _fromState;
    float _blendElapsed = 0.f;
    bool _blending = false;
    bool _shown = false;
    CameraState _shownState;
};

}  // namespace Engine
