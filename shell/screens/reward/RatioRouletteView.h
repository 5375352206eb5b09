// The roulette's look: an arrow turned about its centre and the stop button.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

namespace UITemplate::Scripts::Reward::Roulette {

class RatioRouletteView final : public Engine::Component {
  public:
    // Degrees of arrow turn for a swing value of 1.
    static constexpr float ARROW_SWING_DEGREES = 30.f;

    RatioRouletteView(Engine::Button* stopButton, Engine::Transform* arrowRotateCenter);

    void SetStopCallBack(std::function<void()> action) { _stopCallbackAction = std::move(action); }
    bool HasStopButton() const { return static_cast<bool>(_stopButton); }
    // Turns the arrow to evaluateValue x 30 degrees about its local z axis.
    void OutputRoulette(float evaluateValue);

  protected:
    void Awake() override;

  private:
    Engine::Handle<Engine::Button> _stopButton;
    Engine::Handle<Engine::GameObject> _arrowRotateCenter;
    std::function<void()> _stopCallbackAction;
};

}  // namespace UITemplate::Scripts::Reward::Roulette
