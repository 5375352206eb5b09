// Builds the in-run screen: coins and stage at the top, the road's progress below; touches pass through.
#include "shell/screens/build/UIMainBuilder.h"

#include "shell/screens/build/ScreenStyle.h"
#include "shell/screens/build/UiElements.h"

namespace UITemplate::Build {

UIMain& UIMainBuilder::Build(Engine::GameObject& canvas) {
    Engine::GameObject& screen = UiElements::Stretch("UIMain", canvas);

    auto& coins = UiElements::Coins("CoinView", screen, UiElements::TOP_RIGHT, {-40.f, -50.f}, 56.f);
    auto& level = UiElements::Level("LevelView", screen, UiElements::TOP_LEFT, {40.f, -50.f}, 56.f, "STAGE ");
    level.LevelText()->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    auto& track = UiElements::Image("GaugeTrack", screen, UiElements::TOP, {0.f, -170.f}, {720.f, 28.f},
                                    ScreenStyle::TRACK);
    auto& fill = UiElements::Image("Gauge", track.GetGameObject(), UiElements::CENTER, {0.f, 0.f},
                                   {720.f, 28.f}, ScreenStyle::GOLD);
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillAmount(0.f);
    auto& gauge = track.GetGameObject().AddComponent<Scripts::General::ProgressLinearGauge>(&fill);

    // The in-run screen shows; the finger steering the runner must not stop on it.
    for (Engine::Graphic* graphic : screen.GetComponentsInChildren<Engine::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }

    UIMain::Refs refs;
    refs.coinView = &coins;
    refs.gauge = &gauge;
    refs.levelView = &level;
    return screen.AddComponent<UIMain>(refs);
}

}  // namespace UITemplate::Build
