// Builds the game scene's screen canvas with every screen of the shell on it, for the scene builder.
#pragma once

#include "platform/core/GameObject.h"
#include "shell/screens/main/UIMain.h"
#include "shell/screens/retry/UIRetry.h"
#include "shell/screens/reward/UIReward.h"
#include "shell/screens/reward/UIRewardParameters.h"
#include "shell/screens/settings/UISettings.h"
#include "shell/screens/title/UITitle.h"
#include "shell/screens/welcome/UIWelcomeBack.h"

namespace UITemplate::Build {

class MainGameScreens {
  public:
    static constexpr int SORTING_ORDER = 10;

    // A root canvas named "ScreenCanvas" in the scene being built, drawn in this order: in-run, the effect
    // layer, title, retry, reward, welcome back, settings. Screens start shown; their Initialize hides them.
    static MainGameScreens Build(const Scripts::Reward::UIRewardParameters& rewardParameters);

    Engine::GameObject* canvas = nullptr;
    UIMain* main = nullptr;
    // An empty full-screen layer for the run's screen effects, so the result screens cover them.
    Engine::GameObject* effectLayer = nullptr;
    UITitle* title = nullptr;
    UIRetry* retry = nullptr;
    UIReward* reward = nullptr;
    UIWelcomeBack* welcomeBack = nullptr;
    UISettings* settings = nullptr;
};

}  // namespace UITemplate::Build
