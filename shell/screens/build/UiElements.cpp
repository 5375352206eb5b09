// Makers of the screens' scene objects.
#include "shell/screens/build/UiElements.h"

#include "shell/screens/build/ScreenStyle.h"

namespace UITemplate::Build {

// Builds the screens' widgets by stacking small makers: Element gives a child object its
// rectangle, Image and Label add one component to such a rectangle, and Button, Panel, Coins and
// Level combine those. The object is attached to the given parent as it is made, and the caller
// gets a reference to the part it goes on working with. Element uses one point for both anchors
// and the pivot, so a position is an inset from that point: at TOP_RIGHT, {-20, -10} leaves 20
// units at the right and 10 at the top.
Engine::GameObject& UiElements::Element(const std::string& name, Engine::GameObject& parent,
                                        Engine::Vector2 anchor, Engine::Vector2 position,
                                        Engine::Vector2 size) {
    Engine::GameObject& object = Engine::GameObject::Create(name, parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Engine::GameObject& UiElements::Stretch(const std::string& name, Engine::GameObject& parent) {
    Engine::GameObject& object = Engine::GameObject::Create(name, parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // Anchors at opposite corners tie the rectangle to the parent's edges, so a zero size delta
    // means exactly the parent's size, also after the parent is resized.
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetSizeDelta({0.f, 0.f});
    rect.SetAnchoredPosition({0.f, 0.f});
    return object;
}

Engine::Image& UiElements::Image(const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchor,
                                 Engine::Vector2 position, Engine::Vector2 size, Engine::Color color) {
    auto& image = Element(name, parent, anchor, position, size).AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

Engine::Text& UiElements::Label(const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchor,
                                Engine::Vector2 position, Engine::Vector2 size, const std::string& text,
                                float fontSize, Engine::Color color, bool bold) {
    auto& label = Element(name, parent, anchor, position, size).AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetBold(bold);
    label.SetColor(color);
    // Text must not catch touches, or a caption lying over its button would take the press meant
    // for the image below it.
    label.SetRaycastTarget(false);
    return label;
}

Engine::Button& UiElements::Button(const std::string& name, Engine::GameObject& parent,
                                   Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                                   Engine::Color color, const std::string& caption, float fontSize) {
    // Image and button share one object, and the caption is a child of the same size; an empty
    // caption makes no child at all.
    Engine::GameObject& object = Image(name, parent, anchor, position, size, color).GetGameObject();
    auto& button = object.AddComponent<Engine::Button>();
    if (!caption.empty())
        Label("Caption", object, CENTER, {0.f, 0.f}, size, caption, fontSize, ScreenStyle::TEXT, true);
    return button;
}

Engine::Image& UiElements::Dim(Engine::GameObject& parent) {
    Engine::GameObject& object = Stretch("Dim", parent);
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(ScreenStyle::DIM);
    return image;
}

Engine::GameObject& UiElements::Panel(const std::string& name, Engine::GameObject& parent,
                                      Engine::Vector2 position, Engine::Vector2 size) {
    constexpr float EDGE = 6.f;
    // The edge is a larger image behind the inner one. It grows by twice EDGE because the centred
    // inner panel leaves half of the extra on each side: 12 more units show as a rim of 6.
    Engine::GameObject& edge =
        Image(name, parent, CENTER, position, size + Engine::Vector2(2.f * EDGE), ScreenStyle::PANEL_EDGE)
            .GetGameObject();
    // The returned object is the inner panel, so hiding or moving the whole panel has to go
    // through its parent, which bears the given name.
    return Image("Inner", edge, CENTER, {0.f, 0.f}, size, ScreenStyle::PANEL).GetGameObject();
}

Scripts::General::CoinView& UiElements::Coins(const std::string& name, Engine::GameObject& parent,
                                              Engine::Vector2 anchor, Engine::Vector2 position,
                                              float fontSize) {
    // Every measure follows the font size: at 40 the bar is 280 by 64 and the icon 44 across.
    const Engine::Vector2 size{fontSize * 7.f, fontSize * 1.6f};
    Engine::GameObject& object =
        Image(name, parent, anchor, position, size, ScreenStyle::BAR).GetGameObject();
    const float icon = fontSize * 1.1f;
    // A round coin: a darker rim round a lighter face.
    auto& rim =
        Image("CoinIcon", object, {0.f, 0.5f}, {fontSize * 0.3f, 0.f}, {icon, icon}, ScreenStyle::GOLD_DARK);
    rim.SetSpriteName(ROUND_SPRITE);
    // The face is a child of the rim and centred on it, so the two move together and the rim shows
    // evenly all round.
    Image("CoinFace", rim.GetGameObject(), CENTER, {0.f, 0.f}, {icon * 0.74f, icon * 0.74f},
          ScreenStyle::GOLD)
        .SetSpriteName(ROUND_SPRITE);
    // The width is what the icon and the gaps leave. At font size 40 the icon covers 12 to 56 and
    // the label 64 to 264 of 280, which keeps 8 units between them and 16 at the right.
    auto& amount = Label("ViewText", object, {1.f, 0.5f}, {-fontSize * 0.4f, 0.f},
                         {size.x - icon - fontSize * 0.9f, size.y}, "0", fontSize, ScreenStyle::TEXT, true);
    amount.SetAlignment(Engine::HorizontalAlignment::Right, Engine::VerticalAlignment::Middle);
    // The view is given the label that shows the amount; the label reads "0" until something
    // writes to it.
    return object.AddComponent<Scripts::General::CoinView>(&amount);
}

Scripts::General::LevelView& UiElements::Level(const std::string& name, Engine::GameObject& parent,
                                               Engine::Vector2 anchor, Engine::Vector2 position,
                                               float fontSize, const std::string& prefix) {
    const Engine::Vector2 size{fontSize * 8.f, fontSize * 1.4f};
    Engine::GameObject& object = Element(name, parent, anchor, position, size);
    auto& text =
        Label("LevelText", object, CENTER, {0.f, 0.f}, size, prefix + "1", fontSize, ScreenStyle::TEXT, true);
    // The view needs the prefix as well as the label, since the label's text joins prefix and
    // number: with "Lv." it starts as "Lv.1".
    return object.AddComponent<Scripts::General::LevelView>(&text, prefix);
}

}  // namespace UITemplate::Build
