// Builds the settings screen: a pane with the sound and vibration switches and a close button.
#include "shell/screens/build/UISettingsBuilder.h"

#include "shell/screens/build/ScreenStyle.h"
#include "shell/screens/build/UiElements.h"
#include "shell/screens/general/StateSwitchButton.h"
#include "shell/screens/settings/BasicTypePane.h"

namespace UITemplate::Build {

namespace {

using Scripts::General::StateSwitchButton;

// Builds the settings pane, with each switch made by one helper as a caption on the left and a
// button on the right at the same height. A switch stacks an ON and an OFF image on its button and
// hands all three to a StateSwitchButton. The pane's own component receives the switches and the
// close button, while the screen's UISettings is added without references.
StateSwitchButton& Switch(const std::string& name, const std::string& caption, Engine::GameObject& pane,
                          float y) {
    UiElements::Label(name + "Label", pane, UiElements::CENTER, {-160.f, y}, {400.f, 120.f}, caption,
                      ScreenStyle::BODY_SIZE + 4.f, ScreenStyle::TEXT, true)
        .SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    const Engine::Vector2 size{240.f, 110.f};
    // Caption and type size are empty and zero because the texts belong to the two state images,
    // so each text shows and hides with its image.
    auto& button =
        UiElements::Button(name, pane, UiElements::CENTER, {220.f, y}, size, ScreenStyle::TRACK, "", 0.f);
    // Twelve units smaller in each direction, 228 x 98, so a 6-unit rim of the button's track
    // colour frames either state.
    auto& on = UiElements::Image("OnImage", button.GetGameObject(), UiElements::CENTER, {0.f, 0.f},
                                 size - 12.f, ScreenStyle::GREEN);
    UiElements::Label("OnText", on.GetGameObject(), UiElements::CENTER, {0.f, 0.f}, size, "ON",
                      ScreenStyle::BODY_SIZE, ScreenStyle::TEXT, true);
    auto& off = UiElements::Image("OffImage", button.GetGameObject(), UiElements::CENTER, {0.f, 0.f},
                                  size - 12.f, ScreenStyle::GREY);
    UiElements::Label("OffText", off.GetGameObject(), UiElements::CENTER, {0.f, 0.f}, size, "OFF",
                      ScreenStyle::BODY_SIZE, ScreenStyle::TEXT, true);
    // Both images cover nearly the whole button, so touches have to pass through them to reach it.
    on.SetRaycastTarget(false);
    off.SetRaycastTarget(false);
    // The switch is built showing ON. Without this line the OFF image, made later, would cover it.
    off.GetGameObject().SetActive(false);
    return button.GetGameObject().AddComponent<StateSwitchButton>(&button, &on, &off);
}

}  // namespace

UISettings& UISettingsBuilder::Build(Engine::GameObject& canvas) {
    Engine::GameObject& screen = UiElements::Stretch("UISettings", canvas);
    UiElements::Dim(screen);
    Engine::GameObject& pane =
        UiElements::Panel("SettingPane", screen, {0.f, 0.f}, {ScreenStyle::PANEL_WIDTH, 820.f});
    UiElements::Label("Heading", pane, UiElements::TOP, {0.f, -60.f}, {800.f, 120.f}, "SETTINGS",
                      ScreenStyle::HEADING_SIZE, ScreenStyle::TEXT, true);
    // The rows are 170 units apart; with 120-unit captions that leaves 50 between them. A third
    // row needs room above the close button.
    auto& sound = Switch("SoundButton", "SOUND", pane, 90.f);
    auto& vibrate = Switch("VibrateButton", "VIBRATION", pane, -80.f);
    auto& close = UiElements::Button("CloseButton", pane, UiElements::BOTTOM, {0.f, 60.f}, {460.f, 120.f},
                                     ScreenStyle::BLUE, "CLOSE", ScreenStyle::BUTTON_SIZE);

    Scripts::Setting::BasicTypePane::Refs paneRefs;
    paneRefs.closeButton = &close;
    paneRefs.soundButton = &sound;
    paneRefs.vibrateButton = &vibrate;
    pane.AddComponent<Scripts::Setting::BasicTypePane>(paneRefs);
    return screen.AddComponent<UISettings>();
}

}  // namespace UITemplate::Build
