// The ratio roulette.
#include "shell/screens/reward/RatioRoulette.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace UITemplate::Scripts::Reward::Roulette {

// Turns a sine of scaled elapsed time into an arrow position and a payout, frame by frame. Ignite
// replaces a running swing with a new one; the view's stop callback only sets a flag that the
// routine reads at its next step. The flag is tested before the value moves on, so the ratio
// delivered belongs to the last position drawn.
float RatioRoulette::ToRatio(float value) {
    const float a = std::fabs(value);
    // Only the distance from the middle counts: -0.5 and 0.5 both give 3, and exactly 0.16 already
    // falls to 4.
    if (a < 0.16f) return 5.f;
    if (a < 0.47f) return 4.f;
    if (a < 0.77f) return 3.f;
    return 2.f;
}

void RatioRoulette::Ignite(std::function<void(float)> resultCallback) {
    Break();
    _routine = StartRoutine(Swing(std::move(resultCallback)));
}

void RatioRoulette::Break() {
    if (_routine) StopRoutine(_routine);
}

Engine::Routine RatioRoulette::Swing(std::function<void(float)> resultCallback) {
    float elapsed = 0.f;
    float value = 0.f;
    // Shared with the view's callback, which may outlive this swing.
    auto stopped = std::make_shared<bool>(false);
    if (RatioRouletteView* view = _view.Get()) view->SetStopCallBack([stopped] { *stopped = true; });
    while (true) {
        if (*stopped) {
            const float ratio = ToRatio(value);
            Engine::Debug::Log(fmt::format("roulette stop info\n ratio : {}", ratio));
            if (resultCallback) resultCallback(ratio);
            co_return;
        }
        // At a speed of 1 a full swing back and forth takes about 6.28 seconds; at 2, half that.
        elapsed += Engine::Time::DeltaTime() * _speedRatio;
        value = std::sin(elapsed);
        _nowArrowRatio = ToRatio(value);
        if (RatioRouletteView* view = _view.Get()) view->OutputRoulette(value);
        co_await Engine::NextFrame();
    }
}

}  // namespace UITemplate::Scripts::Reward::Roulette
