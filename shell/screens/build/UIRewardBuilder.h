// Builds the reward screen's scene objects, with the ratio roulette, under a canvas.
#pragma once

#include "platform/core/GameObject.h"
#include "shell/screens/reward/UIReward.h"
#include "shell/screens/reward/UIRewardParameters.h"

namespace UITemplate::Build {

class UIRewardBuilder {
  public:
    static UIReward& Build(Engine::GameObject& canvas, const Scripts::Reward::UIRewardParameters& parameters);
};

}  // namespace UITemplate::Build
