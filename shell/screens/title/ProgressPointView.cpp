// A row of stage-progress markers.
#include "shell/screens/title/ProgressPointView.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Debug.h"

namespace UITemplate::Parts::Scripts::Title::Progress {

// Keeps the row's markers as handles in the order given, so an index passed to the other methods
// is a position in that vector. A slot whose handle yields nothing is skipped, not removed, which
// leaves the other indices unchanged.
ProgressPointView::ProgressPointView(const std::vector<ProgressPoint*>& points) {
    for (ProgressPoint* point : points) _points.emplace_back(point);
}

void ProgressPointView::Initialize() {
    for (const auto& point : _points) {
        if (point) point->SetBoss(false);
    }
}

void ProgressPointView::SetBossStageFlag(int pointIndex, bool isBoss) {
    if (pointIndex < 0 || pointIndex >= PointLength()) throw std::out_of_range("pointIndex");
    if (ProgressPoint* point = _points[static_cast<std::size_t>(pointIndex)].Get()) point->SetBoss(isBoss);
}

void ProgressPointView::Output(const std::vector<ProgressState>& status) {
    if (status.size() != _points.size()) {
        Engine::Debug::LogWarning("Statusの数が画面上のポイントの数と一致していません。");
    }
    // Walking the shorter length means 3 states for 5 markers update markers 0 to 2 and leave 3
    // and 4 as they were.
    const std::size_t count = std::min(status.size(), _points.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (ProgressPoint* point = _points[i].Get()) point->Output(status[i]);
    }
}

}  // namespace UITemplate::Parts::Scripts::Title::Progress
