// The title's stage gauge: a fill that runs to its target over a time, with five check marks.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace UITemplate::Parts::Scripts::Title::Progress {

class ProgressGaugeView final : public Engine::Component {
  public:
    static constexpr int CHECK_COUNT = 5;
    static constexpr float CHECK_STEP = 0.25f;
    // The animation ends once the fill is this close to its target.
    static constexpr float END_DISTANCE = 0.01f;

    ProgressGaugeView(Engine::Image* gaugeImage, const std::array<Engine::GameObject*, CHECK_COUNT>& check);

    // Replaces a running animation; the target is kept within [0, 1]. A duration of 0 or less, or a gauge
    // that is not shown, fills at once.
    void Output(float fillAmount, float duration);

  private:
    Engine::Routine Animate(float fillAmount, float duration);
    float Fill() const;
    void SetFill(float fill);
    void UpdateChecks();

    Engine::Handle<Engine::Image> _gaugeImage;
    std::array<Engine::Handle<Engine::GameObject>, CHECK_COUNT> _check;
    Engine::RoutineHandle _animation;
};

}  // namespace UITemplate::Parts::Scripts::Title::Progress
