// The ratio roulette: a swinging arrow that pays 2 to 5 times by where it stands when stopped.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "shell/screens/reward/RatioRouletteView.h"

namespace UITemplate::Scripts::Reward::Roulette {

class RatioRoulette final : public Engine::Component {
  public:
    explicit RatioRoulette(RatioRouletteView* view) : _view(view) {}

    // The ratio of a swing value in [-1, 1]: the middle of the swing pays the most.
    static float ToRatio(float value);

    // The ratio under the arrow in the current frame; 0 before the roulette ever ran.
    float NowArrowRatio() const { return _nowArrowRatio; }
    void Initialize(float speedRatio) { _speedRatio = speedRatio; }
    // Starts swinging (over a swing already running); the stop button ends it with the ratio.
    void Ignite(std::function<void(float)> resultCallback);
    void Break();
    bool IsRunning() const { return static_cast<bool>(_routine); }
    // Whether the scene gave it a stop button, so a player can stop it.
    bool CanBeStopped() const {
        const RatioRouletteView* view = _view.Get();
        return view != nullptr && view->HasStopButton();
    }

  private:
    Engine::Routine Swing(std::function<void(float)> resultCallback);

    Engine::Handle<RatioRouletteView> _view;
    float _speedRatio = 1.f;
    float _nowArrowRatio = 0.f;
    Engine::RoutineHandle _routine;
};

}  // namespace UITemplate::Scripts::Reward::Roulette
