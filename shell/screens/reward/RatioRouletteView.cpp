// The roulette's arrow and stop button.
#include "shell/screens/reward/RatioRouletteView.h"

#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"

namespace UITemplate::Scripts::Reward::Roulette {

// Links the swing to the scene: the stop button's click goes to a replaceable callback, and the
// swing value becomes a turn of the arrow's centre object. The listener added in Awake looks the
// callback up at click time, so each swing can install its own without touching the button. A
// missing button or centre is skipped.
RatioRouletteView::RatioRouletteView(Engine::Button* stopButton, Engine::Transform* arrowRotateCenter)
    : _stopButton(stopButton),
      _arrowRotateCenter(arrowRotateCenter != nullptr ? &arrowRotateCenter->GetGameObject() : nullptr) {}

void RatioRouletteView::Awake() {
    if (Engine::Button* button = _stopButton.Get()) {
        button->OnClick().Add(*this, [this] {
            if (_stopCallbackAction) _stopCallbackAction();
        });
    }
}

void RatioRouletteView::OutputRoulette(float evaluateValue) {
    if (Engine::GameObject* center = _arrowRotateCenter.Get()) {
        // The angle is absolute, not added to the last one: -0.5 gives -15 degrees.
        center->GetTransform().SetLocalRotation(
            Engine::Rotation::Euler(0.f, 0.f, evaluateValue * ARROW_SWING_DEGREES));
    }
}

}  // namespace UITemplate::Scripts::Reward::Roulette
