// The local advertisement's screens, built from UI objects.
#include "platform/services/HouseAdScreen.h"

#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {
namespace {

// Builds an ad as a tree of UI objects under one root with its own canvas, and removes it again by
// destroying that root. Each visible part is a child object that is placed first and then given an
// image, a text or a button. The constructor keeps handles only to the root and the texts that
// change later, and the other methods look each handle up and do nothing when its object is gone.
// The screen never closes itself: its button calls back to the owner, which ends the ad by
// destroying this object.
RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                     Vector2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Centres a fixed 1000 by 160 text box on a point measured from the parent's centre.
Text& AddLabel(GameObject& parent, const std::string& name, Vector2 position, float fontSize,
               std::string text) {
    GameObject& object = GameObject::Create(name, parent.GetTransform());
    Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {1000.f, 160.f});
    auto& label = object.AddComponent<Text>();
    label.SetFontSize(fontSize);
    label.SetText(std::move(text));
    // The box is often far larger than its parent, such as the 120 by 120 close button, so as a
    // touch target it would catch touches meant for the parts around it.
    label.SetRaycastTarget(false);
    return label;
}

void AddBlock(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color color) {
    GameObject& object = GameObject::Create(name, parent.GetTransform());
    Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
}

}  // namespace

HouseAdScreen::HouseAdScreen(Layout layout, const std::string& name, const std::string& headline,
                             std::function<void()> onClose) {
    GameObject& root = GameObject::Create(name);
    // Keeps the ad up when the game changes scene, so only the destructor's Destroy takes it down.
    DontDestroyOnLoad(root);
    // Anchors in opposite corners with no extra size make the root fill the screen at any
    // resolution.
    Place(root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    root.AddComponent<Canvas>().SetSortingOrder(SORTING_ORDER);
    _root = &root;

    GameObject& cover = GameObject::Create("Cover", root.GetTransform());
    if (layout == Layout::Banner) {
        // Stretched across the width and 160 high. Its centre lies 80 above the bottom edge, half
        // its height, so the strip sits flush with the screen's edge.
        Place(cover, {0.f, 0.f}, {1.f, 0.f}, {0.f, 80.f}, {0.f, 160.f});
        cover.AddComponent<Image>().SetColor({0.95f, 0.75f, 0.2f, 1.f});
        _message = &AddLabel(cover, "Message", {0.f, 0.f}, 40.f, headline);
        // _countdown stays empty for a banner, so ShowCountdown changes no text there.
        return;
    }
    // The cover takes every touch, so the game underneath gets none while the ad is up.
    Place(cover, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    cover.AddComponent<Image>().SetColor({0.05f, 0.07f, 0.13f, 0.97f});

    // A poster for the game itself: a sky card with a tower of floors standing on a road.
    GameObject& card = GameObject::Create("Card", root.GetTransform());
    Place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 120.f}, {860.f, 1100.f});
    card.AddComponent<Image>().SetColor({0.42f, 0.66f, 0.95f, 1.f});
    // The ground is 160 high around -470, so it ends at -550, the lower edge of the 1100 high
    // card. The road shares its centre and height and has to be added after it to lie on top.
    AddBlock(card, "Ground", {0.f, -470.f}, {860.f, 160.f}, {0.36f, 0.68f, 0.30f, 1.f});
    AddBlock(card, "Road", {0.f, -470.f}, {300.f, 160.f}, {0.45f, 0.46f, 0.52f, 1.f});
    static constexpr std::array<Color, 4> FLOORS{
        Color{0.62f, 0.42f, 0.24f, 1.f}, Color{0.55f, 0.57f, 0.63f, 1.f}, Color{0.55f, 0.25f, 0.28f, 1.f},
        Color{0.93f, 0.76f, 0.30f, 1.f}};
    for (std::size_t i = 0; i < FLOORS.size(); ++i) {
        // Floors are centred at -330, -210, -90 and 30. Each is 104 high, which leaves a gap of 16
        // between them, and the lowest starts at -382, just above the ground's top at -390.
        const float y = -330.f + 120.f * static_cast<float>(i);
        AddBlock(card, "Floor" + std::to_string(i), {0.f, y}, {220.f, 104.f}, FLOORS[i]);
        AddBlock(card, "Window" + std::to_string(i), {0.f, y}, {150.f, 40.f}, {0.15f, 0.17f, 0.24f, 1.f});
    }
    AddLabel(card, "Title", {0.f, 380.f}, 80.f, "TOWER RUNNER").SetBold(true);
    AddLabel(card, "Tagline", {0.f, 270.f}, 44.f, "Stack the floors. Beat the giant!");

    GameObject& tag = GameObject::Create("Tag", root.GetTransform());
    Place(tag, {0.f, 1.f}, {0.f, 1.f}, {190.f, -70.f}, {320.f, 64.f});
    tag.AddComponent<Image>().SetColor({0.95f, 0.75f, 0.2f, 1.f});
    AddLabel(tag, "Headline", {0.f, 0.f}, 30.f, headline).SetColor({0.1f, 0.1f, 0.1f, 1.f});

    GameObject& play = GameObject::Create("PlayNow", root.GetTransform());
    Place(play, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -560.f}, {600.f, 140.f});
    play.AddComponent<Image>().SetColor({0.20f, 0.72f, 0.36f, 1.f});
    // SetMessage replaces this button text on a full-screen ad, but the headline on a banner.
    _message = &AddLabel(play, "Message", {0.f, 0.f}, 56.f, "PLAY NOW");
    _message->SetBold(true);
    _countdown = &AddLabel(root, "Countdown", {0.f, -720.f}, 44.f, "");
    _countdown->SetColor({0.78f, 0.82f, 0.92f, 1.f});

    GameObject& close = GameObject::Create("CloseButton", root.GetTransform());
    // Offsets count from the top right corner. A centre 90 in with a half size of 60 leaves a
    // margin of 30 on both sides.
    Place(close, {1.f, 1.f}, {1.f, 1.f}, {-90.f, -90.f}, {120.f, 120.f});
    close.AddComponent<Image>().SetColor({0.f, 0.f, 0.f, 0.55f});
    // The click only runs onClose. Nothing here hides the ad, so the callback has to end it.
    close.AddComponent<Button>().OnClick().Add(root, std::move(onClose));
    AddLabel(close, "Label", {0.f, 0.f}, 64.f, "X").SetBold(true);
}

HouseAdScreen::~HouseAdScreen() {
    // The root may already have been destroyed elsewhere, in which case there is nothing left to
    // remove.
    if (GameObject* root = _root.Get()) Destroy(root);
}

void HouseAdScreen::ShowCountdown(double secondsLeft) {
    // Rounding up keeps 1 on screen until the time is really over: 2.1 gives 3, 0.2 gives 1, and
    // zero or less gives 0.
    const int seconds = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0)));
    // Called every frame while an ad runs, so the text is rebuilt only when the whole second
    // changes. _shownSeconds starts at -1, which no result equals, so the first call always
    // writes.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    if (Text* countdown = _countdown.Get()) countdown->SetText(fmt::format("Closes in {}", seconds));
}

void HouseAdScreen::SetMessage(const std::string& text) {
    if (Text* message = _message.Get()) message->SetText(text);
}

void HouseAdScreen::SetVisible(bool visible) {
    // Hides the whole tree but keeps it, so it can be shown again without being rebuilt.
    if (GameObject* root = _root.Get()) root->SetActive(visible);
}

bool HouseAdScreen::Visible() const {
    const GameObject* root = _root.Get();
    // A destroyed root counts as not visible, the same as a hidden one.
    return root != nullptr && root->ActiveSelf();
}

}  // namespace Engine
