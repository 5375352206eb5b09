// Counts the process's finished runs.
#include "stage_play/driver/RunTally.h"

namespace Assets::MainGame {

void RunTally::SceneStarted() {
    if (!_pending) return;
    ++(*_pending ? _wins : _losses);
    _pending.reset();
}

void RunTally::Reset() {
    _pending.reset();
    _wins = 0;
    _losses = 0;
}

}  // namespace Assets::MainGame
