// A fill gauge: an image filled to a ratio.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "shell/screens/general/Progress01.h"

namespace UITemplate::Scripts::General {

// Passes a progress ratio on to an image's fill amount. Progress01 has already brought the value
// into [0, 1] and turned NaN into 0, so Output needs no range check.
class ProgressLinearGauge final : public Engine::Cloneable<ProgressLinearGauge, Engine::Component> {
  public:
    ProgressLinearGauge() = default;
    explicit ProgressLinearGauge(Engine::Image* gauge) : _gauge(gauge) {}

    void Output(Progress01 progress) {
        // Without an image the progress is dropped, not kept for later.
        if (Engine::Image* gauge = _gauge.Get()) gauge->SetFillAmount(progress.Value());
    }

    Engine::Image* Gauge() const { return _gauge.Get(); }
    void RemapReferences(const Engine::CloneMap& map) override { _gauge.Remap(map); }

  private:
    Engine::Handle<Engine::Image> _gauge;
};

}  // namespace UITemplate::Scripts::General
