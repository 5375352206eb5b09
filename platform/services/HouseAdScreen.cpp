// The local advertisement's screens, built from UI objects.
#include "platform/services/HouseAdScreen.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {
namespace {

RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                     Vector2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Text& AddLabel(GameObject& parent, const std::string& name, Vector2 position, float fontSize,
               std::string text) {
    GameObject& object = GameObject::Create(name, parent.GetTransform());
    Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {1000.f, 160.f});
    auto& label = object.AddComponent<Text>();
    label.SetFontSize(fontSize);
    label.SetText(std::move(text));
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

HouseAdScreen::HouseAdScreen(Layout layout, const std::string& name, const std::string& headline,
                             std::function<void()> onClose) {
    GameObject& root = GameObject::Create(name);
    DontDestroyOnLoad(root);
    Place(root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    root.AddComponent<Canvas>().SetSortingOrder(SORTING_ORDER);
    _root = &root;

    GameObject& cover = GameObject::Create("Cover", root.GetTransform());
    if (layout == Layout::Banner) {
        Place(cover, {0.f, 0.f}, {1.f, 0.f}, {0.f, 80.f}, {0.f, 160.f});
        cover.AddComponent<Image>().SetColor({0.95f, 0.75f, 0.2f, 1.f});
        _message = &AddLabel(cover, "Message", {0.f, 0.f}, 40.f, headline);
        return;
    }
    // The cover takes every touch, so the game underneath gets none while the ad is up.
    Place(cover, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    cover.AddComponent<Image>().SetColor({0.08f, 0.1f, 0.16f, 0.96f});

    AddLabel(root, "Headline", {0.f, 240.f}, 72.f, headline);
    _message = &AddLabel(root, "Message", {0.f, 60.f}, 44.f, "Tower Runner - a house advertisement");
    _countdown = &AddLabel(root, "Countdown", {0.f, -160.f}, 56.f, "");

    GameObject& close = GameObject::Create("CloseButton", root.GetTransform());
    Place(close, {1.f, 1.f}, {1.f, 1.f}, {-110.f, -110.f}, {160.f, 160.f});
    close.AddComponent<Image>().SetColor({0.9f, 0.9f, 0.9f, 1.f});
    close.AddComponent<Button>().OnClick().Add(root, std::move(onClose));
    AddLabel(close, "Label", {0.f, 0.f}, 64.f, "X").SetColor({0.1f, 0.1f, 0.1f, 1.f});
}

HouseAdScreen::~HouseAdScreen() {
    if (GameObject* root = _root.Get()) Destroy(root);
}

void HouseAdScreen::ShowCountdown(double secondsLeft) {
    const int seconds = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0)));
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    if (Text* countdown = _countdown.Get()) countdown->SetText(fmt::format("Closes in {}", seconds));
}

void HouseAdScreen::SetMessage(const std::string& text) {
    if (Text* message = _message.Get()) message->SetText(text);
}

void HouseAdScreen::SetVisible(bool visible) {
    if (GameObject* root = _root.Get()) root->SetActive(visible);
}

bool HouseAdScreen::Visible() const {
    const GameObject* root = _root.Get();
    return root != nullptr && root->ActiveSelf();
}

}  // namespace Engine
