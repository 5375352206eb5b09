// Builds the toast and the message manager.
#include "shell/screens/build/SystemMessageBuilder.h"

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Canvas.h"
#include "shell/screens/build/ScreenStyle.h"
#include "shell/screens/build/UiElements.h"
#include "shell/screens/dialog/HXSystemMessage.h"
#include "shell/screens/dialog/HXSystemMessageManager.h"

namespace UITemplate::Build {

namespace {

// A message that rises a little, then reports its end.
std::shared_ptr<const Engine::AnimatorController> RiseController() {
    // The clip's length, its last position key and its event all use MESSAGE_SECONDS, so changing
    // that constant keeps them together. At 1.5 seconds the 120-unit rise averages 80 units a
    // second.
    auto clip = std::make_shared<Engine::AnimationClip>("Rise", SystemMessageBuilder::MESSAGE_SECONDS, false);
    clip->Curve("").Position().Add(0.f, Engine::Vector3(0.f, 0.f, 0.f));
    clip->Curve("").Position().Add(SystemMessageBuilder::MESSAGE_SECONDS, Engine::Vector3(0.f, 120.f, 0.f));
    // Placed at the very end of the clip, so the message is not told that it is over before the
    // rise has finished.
    clip->AddEvent(SystemMessageBuilder::MESSAGE_SECONDS,
                   std::string(HXUL::Utils::HXSystemMessage::END_EVENT));
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState("Rise", clip);
    return controller;
}

// Makes the object that the manager's messages are modelled on, as a template and not as a scene
// object. The caller receives sole ownership. The label is a child, so it rises with the bar, and
// its text starts empty.
std::unique_ptr<Engine::GameObject> MessageTemplate() {
    auto prefab = Engine::GameObject::CreateTemplate("HXSystemMessage");
    auto& rect = prefab->AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta({860.f, 110.f});
    prefab->AddComponent<Engine::Image>().SetColor(ScreenStyle::BAR);
    prefab->AddComponent<Engine::Animator>(RiseController());
    prefab->AddComponent<HXUL::Utils::HXSystemMessage>();
    UiElements::Label("Text", *prefab, UiElements::CENTER, {0.f, 0.f}, {860.f, 110.f}, "",
                      ScreenStyle::BODY_SIZE, ScreenStyle::TEXT, true);
    return prefab;
}

}  // namespace

// Sets up both kinds of message on one root. The child objects come first because the two
// components added at the end are given their addresses.
HXUL::Utils::SystemMessage& SystemMessageBuilder::Build() {
    Engine::GameObject& root = Engine::GameObject::Create("SystemMessage");
    root.AddComponent<Engine::RectTransform>();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(SORTING_ORDER);

    // The toast lets touches through: it only tells.
    auto& bg =
        UiElements::Image("Root", root, UiElements::CENTER, {0.f, -420.f}, {900.f, 130.f}, ScreenStyle::BAR);
    bg.SetRaycastTarget(false);
    auto& text = UiElements::Label("Text", bg.GetGameObject(), UiElements::CENTER, {0.f, 0.f}, {900.f, 130.f},
                                   "", ScreenStyle::BODY_SIZE, ScreenStyle::TEXT, true);
    // A 1 x 1 element that draws nothing and only serves as the parent position for the manager's
    // messages: 200 units above the centre, clear of the toast at 420 below it.
    Engine::GameObject& messages =
        UiElements::Element("Messages", root, UiElements::CENTER, {0.f, 200.f}, {1.f, 1.f});
    // The template's ownership passes on here; this function keeps no handle to it.
    root.AddComponent<HXSystemMessageManager>(MessageTemplate(), &messages.GetTransform());
    return root.AddComponent<HXUL::Utils::SystemMessage>(&bg.GetGameObject(), &bg, &text);
}

}  // namespace UITemplate::Build
