// The screen template's result screen: drives a reward screen with the player's coins and a zero base.
#pragma once

#include "platform/core/Component.h"
#include "shell/screens/reward/UIReward.h"

namespace UITemplate {

// Not part of this game's flow; kept for scenes that place it.
class UIResult final : public Engine::Component {
  public:
    // The template pays nothing for the run itself; confirming only advances the stage.
    static constexpr int BASE_COIN_AMOUNT = 0;

    explicit UIResult(UIReward* reward) : _reward(reward) {}

  protected:
    void Awake() override;

  private:
    Engine::Handle<UIReward> _reward;
};

}  // namespace UITemplate
