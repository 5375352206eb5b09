// Builds the game scene's screen canvas.
#include "shell/screens/build/MainGameScreens.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/screens/build/UIMainBuilder.h"
#include "shell/screens/build/UIRetryBuilder.h"
#include "shell/screens/build/UIRewardBuilder.h"
#include "shell/screens/build/UISettingsBuilder.h"
#include "shell/screens/build/UITitleBuilder.h"
#include "shell/screens/build/UIWelcomeBackBuilder.h"
#include "shell/screens/build/UiElements.h"

namespace UITemplate::Build {

// Creates one canvas and has each screen's builder hang its objects on it, collecting the returned
// addresses for the caller. The order of these calls is the drawing order, as later siblings cover
// earlier ones, so moving a line changes what hides what. The returned struct holds plain pointers
// and owns nothing: they are good only while the scene objects exist. The reward parameters go to
// the reward builder alone.
MainGameScreens MainGameScreens::Build(const Scripts::Reward::UIRewardParameters& rewardParameters) {
    MainGameScreens screens;
    Engine::GameObject& canvas = Engine::GameObject::Create("ScreenCanvas");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(SORTING_ORDER);
    screens.canvas = &canvas;
    screens.main = &UIMainBuilder::Build(canvas);
    screens.effectLayer = &UiElements::Stretch("EffectLayer", canvas);
    screens.title = &UITitleBuilder::Build(canvas);
    screens.retry = &UIRetryBuilder::Build(canvas);
    screens.reward = &UIRewardBuilder::Build(canvas, rewardParameters);
    screens.welcomeBack = &UIWelcomeBackBuilder::Build(canvas);
    screens.settings = &UISettingsBuilder::Build(canvas);
    return screens;
}

}  // namespace UITemplate::Build
