// Counts the process's finished runs, won and lost; a run counts once its scene has been reloaded.
#pragma once

#include <optional>

namespace Assets::MainGame {

class RunTally {
  public:
    // The finish routine has decided the run and asked for the reload.
    static void Decided(bool win) { _pending = win; }
    // A main game scene is being set up: the run decided before it has finished.
    static void SceneStarted();

    static int Runs() { return _wins + _losses; }
    static int Wins() { return _wins; }
    static int Losses() { return _losses; }
    static void Reset();

  private:
    static inline std::optional<bool> _pending;
    static inline int _wins = 0;
    static inline int _losses = 0;
};

}  // namespace Assets::MainGame
