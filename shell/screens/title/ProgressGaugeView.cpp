// The title's animated stage gauge.
#include "shell/screens/title/ProgressGaugeView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace UITemplate::Parts::Scripts::Title::Progress {

ProgressGaugeView::ProgressGaugeView(Engine::Image* gaugeImage,
                                     const std::array<Engine::GameObject*, CHECK_COUNT>& check)
    : _gaugeImage(gaugeImage) {
    for (int i = 0; i < CHECK_COUNT; ++i)
        _check[static_cast<std::size_t>(i)] = check[static_cast<std::size_t>(i)];
}

void ProgressGaugeView::Output(float fillAmount, float duration) {
    if (_animation) StopRoutine(_animation);
    // The image holds fills within [0, 1] only; a target outside would never be reached.
    fillAmount = std::clamp(fillAmount, 0.f, 1.f);
    if (duration <= 0.f || !_gaugeImage || !IsActiveAndEnabled()) {
        SetFill(fillAmount);
        UpdateChecks();
        return;
    }
    _animation = StartRoutine(Animate(fillAmount, duration));
}

Engine::Routine ProgressGaugeView::Animate(float fillAmount, float duration) {
    const float diff = fillAmount - Fill();
    while (std::fabs(fillAmount - Fill()) > END_DISTANCE) {
        const float next = Fill() + diff * Engine::Time::DeltaTime() / duration;
        // A long frame must not carry the fill past its target, or it would never come back to it.
        const bool passes = diff > 0.f ? next >= fillAmount : next <= fillAmount;
        SetFill(passes ? fillAmount : next);
        UpdateChecks();
        if (passes) break;
        co_await Engine::NextFrame();
    }
}

float ProgressGaugeView::Fill() const {
    const Engine::Image* gauge = _gaugeImage.Get();
    return gauge != nullptr ? gauge->FillAmount() : 0.f;
}

void ProgressGaugeView::SetFill(float fill) {
    if (Engine::Image* gauge = _gaugeImage.Get()) gauge->SetFillAmount(fill);
}

void ProgressGaugeView::UpdateChecks() {
    const float fill = Fill();
    for (int i = 0; i < CHECK_COUNT; ++i) {
        if (Engine::GameObject* mark = _check[static_cast<std::size_t>(i)].Get()) {
            mark->SetActive(fill >= static_cast<float>(i) * CHECK_STEP);
        }
    }
}

}  // namespace UITemplate::Parts::Scripts::Title::Progress
