// Builds the retry screen: a panel over the dimmed run with retry, retry-after-ad and skip.
#include "shell/screens/build/UIRetryBuilder.h"

#include "shell/screens/build/ScreenStyle.h"
#include "shell/screens/build/UiElements.h"

namespace UITemplate::Build {

// Lays out the retry screen back to front: the dimming layer, the coin counter, then the panel
// with its texts and three buttons. The counter is made after the dimming layer, so it stays
// bright. The UIRetry component comes last, because its references must point to controls that
// already exist; what the buttons do is left to it.
UIRetry& UIRetryBuilder::Build(Engine::GameObject& canvas) {
    Engine::GameObject& screen = UiElements::Stretch("UIRetry", canvas);
    UiElements::Dim(screen);
    auto& coins = UiElements::Coins("CoinView", screen, UiElements::TOP_RIGHT, {-40.f, -50.f}, 56.f);

    Engine::GameObject& panel =
        UiElements::Panel("Panel", screen, {0.f, 0.f}, {ScreenStyle::PANEL_WIDTH, 980.f});
    UiElements::Label("Heading", panel, UiElements::TOP, {0.f, -80.f}, {800.f, 130.f}, "FAILED",
                      ScreenStyle::TITLE_SIZE, ScreenStyle::RED, true);
    UiElements::Label("Message", panel, UiElements::TOP, {0.f, -230.f}, {800.f, 80.f},
                      "The tower fell. Try again!", ScreenStyle::BODY_SIZE, ScreenStyle::TEXT_SOFT);
    // Shared by both retry buttons. Their centres are 180 units apart and each is 150 high, which
    // leaves a gap of 30; a taller BUTTON_HEIGHT eats into that gap.
    const Engine::Vector2 wide{720.f, ScreenStyle::BUTTON_HEIGHT};
    auto& retryAd = UiElements::Button("RetryAdButton", panel, UiElements::CENTER, {0.f, -20.f}, wide,
                                       ScreenStyle::GREEN, "WATCH AD & RETRY", ScreenStyle::BUTTON_SIZE);
    auto& retry = UiElements::Button("RetryButton", panel, UiElements::CENTER, {0.f, -200.f}, wide,
                                     ScreenStyle::BLUE, "RETRY", ScreenStyle::BUTTON_SIZE);
    auto& skip = UiElements::Button("SkipButton", panel, UiElements::BOTTOM, {0.f, 60.f}, {360.f, 100.f},
                                    ScreenStyle::GREY, "SKIP", ScreenStyle::SMALL_SIZE);

    UIRetry::Refs refs;
    refs.coinView = &coins;
    refs.retryButton = &retry;
    refs.retryAdButton = &retryAd;
    refs.skipButton = &skip;
    return screen.AddComponent<UIRetry>(refs);
}

}  // namespace UITemplate::Build
