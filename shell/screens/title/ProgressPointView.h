// A row of stage-progress markers.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "shell/screens/title/ProgressPoint.h"

namespace UITemplate::Parts::Scripts::Title::Progress {

class ProgressPointView final : public Engine::Component {
  public:
    explicit ProgressPointView(const std::vector<ProgressPoint*>& points);

    int PointLength() const { return static_cast<int>(_points.size()); }
    // Hides every boss image.
    void Initialize();
    void SetBossStageFlag(int pointIndex, bool isBoss);
    // Markers and states are paired by index as far as both reach; a count that differs is warned about.
    void Output(const std::vector<ProgressState>& status);

  private:
    std::vector<Engine::Handle<ProgressPoint>> _points;
};

}  // namespace UITemplate::Parts::Scripts::Title::Progress
