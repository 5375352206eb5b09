// Builds the effect manager by code on the stage driver's object: its world stage, its screen stages on
// the in-run canvas and its templates (the goal burst, the flying text, the hint label).
#pragma once

#include <memory>

#include "platform/core/GameObject.h"
#include "stage_play/effects/EffectManager.h"

namespace Assets::MainGame::InGame::Effects {

class EffectStages {
  public:
    static EffectManager& Build(Engine::GameObject& driverObject, Engine::Transform& canvas);

    // "GOAL!" over confetti, popping in at the centre of the canvas.
    static std::shared_ptr<Engine::GameObject> MakeGoalEffect();
    static std::shared_ptr<Engine::GameObject> MakeFlyText();
    static std::shared_ptr<Engine::GameObject> MakeTmpText();
};

}  // namespace Assets::MainGame::InGame::Effects
