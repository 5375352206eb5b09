// The launch panel's layout.
#include "stage_play/ui/UIGamingPanel.h"

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage_play/soldier/SoldierModel.h"
#include "stage_play/ui/ButtonPush.h"
#include "stage_play/ui/LaunchButton.h"

namespace Assets::MainGame::UI {

namespace {

// Assembles the launch panel as a tree of interface objects: a full-canvas root, a row of buttons
// near the bottom and a hint above them. Build creates the root and the row, has MakeButton fill
// each place, then adds the hint and hands everything to a UIGaming component. Element and Label
// are the shared steps for placing a rectangle and its text. The result is neither registered nor
// hidden here, so the caller still has to run Initialize, and the buttons have no action or real
// count until Activte.
Engine::GameObject& Element(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                            Engine::Vector2 size) {
    Engine::GameObject& object = Engine::GameObject::Create(name, parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Engine::Text& Label(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                    Engine::Vector2 size, float fontSize, const std::string& text) {
    auto& label = Element(name, parent, position, size).AddComponent<Engine::Text>();
    label.SetFontSize(fontSize);
    label.SetBold(true);
    label.SetColor({1.f, 1.f, 1.f, 1.f});
    // Labels let touches through, so a tap on the text reaches the button underneath.
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

LaunchButton& MakeButton(Engine::Transform& row, int level, float x) {
    Engine::GameObject& object = Element("LaunchButton" + std::to_string(level), row, {x, 0.f},
                                         {UIGamingPanel::BUTTON_SIZE, UIGamingPanel::BUTTON_SIZE});
    auto& face = object.AddComponent<Engine::Image>();
    face.SetColor(InGame::Soldiers::SoldierModel::LevelColor(level));
    object.AddComponent<Engine::Button>();
    object.AddComponent<ButtonPush>();
    Label("Level", object.GetTransform(), {0.f, 55.f}, {200.f, 70.f}, 52.f, "Lv" + std::to_string(level));
    // The 0 is a placeholder that LaunchButton::SetAmount replaces.
    Engine::Text& amount = Label("Amount", object.GetTransform(), {0.f, -35.f}, {200.f, 110.f}, 96.f, "0");
    auto& off = Element("Off", object.GetTransform(), {0.f, 0.f},
                        {UIGamingPanel::BUTTON_SIZE, UIGamingPanel::BUTTON_SIZE})
                    .AddComponent<Engine::Image>();
    off.SetColor({0.1f, 0.1f, 0.12f, 0.7f});
    off.SetRaycastTarget(false);
    // Hidden until LaunchButton::Off shows it. The image has its own child object, so switching it
    // does not affect the button's object.
    off.GetGameObject().SetActive(false);
    auto& button = object.AddComponent<LaunchButton>();
    button.SetParts(&amount, &off);
    return button;
}

}  // namespace

UIGaming& UIGamingPanel::Build(Engine::Transform& canvas) {
    Engine::GameObject& panel = Engine::GameObject::Create("UIGaming", canvas);
    auto& rect = panel.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // With anchors on opposite corners, a zero size delta makes the panel exactly as large as the
    // canvas.
    rect.SetSizeDelta({0.f, 0.f});
    Engine::GameObject& row = Engine::GameObject::Create("Buttons", panel.GetTransform());
    auto& rowRect = row.AddComponent<Engine::RectTransform>();
    rowRect.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    // Four places of 220 + 30 make the row 1000 wide.
    rowRect.SetSizeDelta({BUTTON_COUNT * (BUTTON_SIZE + BUTTON_GAP), BUTTON_SIZE});
    rowRect.SetAnchoredPosition({0.f, BUTTON_HEIGHT});
    std::vector<LaunchButton*> buttons;
    // Levels are added in ascending order because UIGaming takes index k to mean level k + 1. They
    // also have to stay within the levels that SoldierModel::LevelColor covers, 1 to 4.
    for (int level = 1; level <= BUTTON_COUNT; ++level) {
        // Centres the row around x = 0: the middle of levels 1 to 4 is 2.5 and the spacing is 250,
        // so the buttons stand at -375, -125, 125 and 375.
        const float x = (static_cast<float>(level) - (BUTTON_COUNT + 1) / 2.f) * (BUTTON_SIZE + BUTTON_GAP);
        buttons.push_back(&MakeButton(row.GetTransform(), level, x));
    }
    // The hint, in two lines on a dark band well inside the screen's edges, stands over the buttons.
    Engine::GameObject& hint = Element("Txt", panel.GetTransform(), {0.f, 0.f}, {HINT_WIDTH, HINT_HEIGHT});
    auto& hintRect = *hint.GetComponent<Engine::RectTransform>();
    hintRect.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    // The hint's centre is at 240 + 220 = 460, so its 170 of height runs from 375 to 545. The
    // buttons end at 240 + 110 = 350, which leaves a gap of 25.
    hintRect.SetAnchoredPosition({0.f, BUTTON_HEIGHT + BUTTON_SIZE});
    auto& band = hint.AddComponent<Engine::Image>();
    band.SetColor({0.05f, 0.06f, 0.12f, 0.6f});
    band.SetRaycastTarget(false);
    // The text is 780 wide on a band of 860, leaving 40 on either side.
    Label("HintText", hint.GetTransform(), {0.f, 0.f}, {HINT_WIDTH - 80.f, HINT_HEIGHT}, 52.f,
          "Tap a button to launch your soldiers!");
    auto& gaming = panel.AddComponent<UIGaming>();
    gaming.SetParts(buttons, &hint);
    return gaming;
}

}  // namespace Assets::MainGame::UI
