// Builds the welcome-back screen: a heading, the amount, and the plain or the boosted choice.
#include "shell/screens/build/UIWelcomeBackBuilder.h"

#include "shell/screens/build/ScreenStyle.h"
#include "shell/screens/build/UiElements.h"

namespace UITemplate::Build {

// Builds one panel that serves both the returning player and the first login. Both headings and
// both sets of buttons are made here and left active, and UIWelcomeBack receives them all so that
// it can pick which to show. The amount appears twice, plain in the panel and boosted on the
// advertisement button. The component is added last, when all its references exist.
UIWelcomeBack& UIWelcomeBackBuilder::Build(Engine::GameObject& canvas) {
    Engine::GameObject& screen = UiElements::Stretch("UIWelcomeBack", canvas);
    UiElements::Dim(screen);
    Engine::GameObject& panel =
        UiElements::Panel("Panel", screen, {0.f, 0.f}, {ScreenStyle::PANEL_WIDTH, 960.f});

    // The heading on a gold-edged band across the panel's top.
    Engine::GameObject& band = UiElements::Image("HeadingBand", panel, UiElements::TOP, {0.f, 0.f},
                                                 {ScreenStyle::PANEL_WIDTH, 190.f}, ScreenStyle::PANEL_DARK)
                                   .GetGameObject();
    UiElements::Image("BandEdge", band, UiElements::BOTTOM, {0.f, 0.f}, {ScreenStyle::PANEL_WIDTH, 8.f},
                      ScreenStyle::GOLD_DARK);
    // The two headings share position, size and style, so they would print over each other if both
    // were visible. They come after the band, which places them on top of it.
    auto& welcome =
        UiElements::Label("WelcomeBackMessage", panel, UiElements::TOP, {0.f, -35.f}, {840.f, 120.f},
                          "WELCOME BACK!", ScreenStyle::HEADING_SIZE + 8.f, ScreenStyle::GOLD, true);
    auto& firstLogin =
        UiElements::Label("FirstLoginMessage", panel, UiElements::TOP, {0.f, -35.f}, {840.f, 120.f},
                          "WELCOME!", ScreenStyle::HEADING_SIZE + 8.f, ScreenStyle::GOLD, true);
    // Built without text; the label itself is handed over so that the wording can be set later.
    auto& message = UiElements::Label("Message", panel, UiElements::TOP, {0.f, -220.f}, {840.f, 80.f}, "",
                                      ScreenStyle::BODY_SIZE, ScreenStyle::TEXT_SOFT);

    auto& coins = UiElements::Coins("CoinView", panel, UiElements::CENTER, {0.f, 90.f}, 72.f);

    // Its own caption is empty because the multiplier, the words and the boosted amount are
    // separate children laid out from left to right.
    auto& adButton = UiElements::Button("AdButton", panel, UiElements::CENTER, {0.f, -140.f}, {760.f, 170.f},
                                        ScreenStyle::GREEN, "", ScreenStyle::BUTTON_SIZE);
    // Spans -370 to -230 from the button's centre, and the caption next to it spans -230 to 10, so
    // the two touch without overlapping. Widening either one means moving the other.
    auto& mulText =
        UiElements::Label("MulText", adButton.GetGameObject(), UiElements::CENTER, {-300.f, 0.f},
                          {140.f, 170.f}, "x3", ScreenStyle::HEADING_SIZE, ScreenStyle::GOLD, true);
    UiElements::Label("Caption", adButton.GetGameObject(), UiElements::CENTER, {-110.f, 0.f}, {240.f, 170.f},
                      "WATCH AD", 36.f, ScreenStyle::TEXT, true);
    auto& adCoins =
        UiElements::Coins("AdCoinView", adButton.GetGameObject(), {1.f, 0.5f}, {-30.f, 0.f}, 46.f);
    // These graphics lie over the advertisement button, so they are taken out of touch handling
    // and a tap on the amount still reaches the button.
    for (Engine::Graphic* graphic : adCoins.GetGameObject().GetComponentsInChildren<Engine::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }
    auto& skip = UiElements::Button("SkipButton", panel, UiElements::BOTTOM, {0.f, 60.f}, {460.f, 110.f},
                                    ScreenStyle::GREY, "NO THANKS", ScreenStyle::SMALL_SIZE + 4.f);
    // Alone on the first login's panel, a little lower than the advertisement choice it stands for.
    auto& claim = UiElements::Button("ClaimButton", panel, UiElements::CENTER, {0.f, -220.f}, {760.f, 170.f},
                                     ScreenStyle::BLUE, "CLAIM", ScreenStyle::BUTTON_SIZE);

    // The claim and advertisement buttons are both 170 high but only 80 apart, so they overlap and
    // must not be shown together.
    UIWelcomeBack::Refs refs;
    refs.coinView = &coins;
    refs.adCoinView = &adCoins;
    refs.skipButton = &skip;
    refs.claimButton = &claim;
    refs.adButton = &adButton;
    refs.mulText = &mulText;
    // The headings are passed as game objects and not as labels: their texts are fixed, and they
    // only need to be shown or hidden whole.
    refs.welcomeBackMessage = &welcome.GetGameObject();
    refs.firstLoginMessage = &firstLogin.GetGameObject();
    refs.message = &message;
    return screen.AddComponent<UIWelcomeBack>(refs);
}

}  // namespace UITemplate::Build
