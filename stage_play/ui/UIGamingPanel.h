// Builds the goal-game launch panel by code on the in-run canvas: the hint, and one launch button per
// soldier level ("LaunchButton1" to "LaunchButton4") in the level's colour with its count and off image.
#pragma once

#include "platform/core/Transform.h"
#include "stage_play/ui/UIGaming.h"

namespace Assets::MainGame::UI {

class UIGamingPanel {
  public:
    static constexpr int BUTTON_COUNT = 4;
    static constexpr float BUTTON_SIZE = 220.f;
    static constexpr float BUTTON_GAP = 30.f;
    // Centre of the buttons above the bottom of the canvas.
    static constexpr float BUTTON_HEIGHT = 240.f;
    static constexpr float HINT_WIDTH = 860.f;
    static constexpr float HINT_HEIGHT = 170.f;

    static UIGaming& Build(Engine::Transform& canvas);
};

}  // namespace Assets::MainGame::UI
