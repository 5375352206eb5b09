// Builds the dialog and its owner.
#include "shell/screens/build/CommonDialogBuilder.h"

#include "platform/animation/AnimationClip.h"
#include "platform/ui/Canvas.h"
#include "shell/screens/build/ScreenStyle.h"
#include "shell/screens/build/UiElements.h"

namespace UITemplate::Build {

using Torvane::TVUL::Utils::CommonDialog;
using Torvane::TVUL::Utils::Dialog;

namespace {

// Assembles the dialog's object tree in code and returns the CommonDialog on its root. Build makes
// the canvas, the dimmed backdrop and the frame with its title band, text area and footer, then
// gathers pointers to them in Dialog::Refs for the Dialog component, which CommonDialog receives
// in turn. MorphingController supplies the frame's animator, using clips from ScaleClip that run x
// and y between two scales and leave z at 1.
std::shared_ptr<const Engine::AnimationClip> ScaleClip(const char* name, float length, float from, float to) {
    auto clip = std::make_shared<Engine::AnimationClip>(name, length, false);
    clip->Curve("").Scale().Add(0.f, Engine::Vector3(from, from, 1.f));
    clip->Curve("").Scale().Add(length, Engine::Vector3(to, to, 1.f));
    return clip;
}

// A full-width band on the frame's top (edge 1) or bottom (edge 0), outside it.
Engine::GameObject& Band(const char* name, Engine::GameObject& frame, float edge, float height,
                         Engine::Color color) {
    Engine::GameObject& band = Engine::GameObject::Create(name, frame.GetTransform());
    auto& rect = band.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0.f, edge}, {1.f, edge});
    // The pivot sits on the side facing the frame: edge 1 gives pivot y 0, so the band grows
    // upward from the frame's top; edge 0 gives pivot y 1, so it hangs below the bottom.
    rect.SetPivot({0.5f, 1.f - edge});
    // The x anchors span the frame, so a width delta of 0 means exactly its width, even after a
    // resize. The y anchors coincide, so the height is taken as given.
    rect.SetSizeDelta({0.f, height});
    rect.SetAnchoredPosition({0.f, 0.f});
    band.AddComponent<Engine::Image>().SetColor(color);
    return band;
}

}  // namespace

// The trigger names come from Dialog's own constants, which keeps both sides in step. Opening and
// closing start from any state, so either can interrupt the other.
std::shared_ptr<const Engine::AnimatorController> CommonDialogBuilder::MorphingController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddTrigger(std::string(Dialog::OPEN_TRIGGER));
    controller->AddTrigger(std::string(Dialog::CLOSE_TRIGGER));
    controller->AddState("DialogMorphingIdleHide", ScaleClip("IdleHide", 0.1f, 0.6f, 0.6f));
    controller->AddState("DialogMorphingOpen", ScaleClip("Open", OPEN_SECONDS, 0.6f, 1.f));
    controller->AddState("DialogMorphingClose", ScaleClip("Close", CLOSE_SECONDS, 1.f, 0.6f));
    controller->AddAnyStateTransition("DialogMorphingOpen").WhenTrigger(std::string(Dialog::OPEN_TRIGGER));
    controller->AddAnyStateTransition("DialogMorphingClose").WhenTrigger(std::string(Dialog::CLOSE_TRIGGER));
    // Close ends at scale 0.6 and the idle clip holds 0.6, so the hand-over after the full clip
    // shows no jump.
    controller->AddTransition("DialogMorphingClose", "DialogMorphingIdleHide").AfterExitTime(1.f);
    return controller;
}

CommonDialog& CommonDialogBuilder::Build() {
    Engine::GameObject& root = Engine::GameObject::Create("CommonDialog");
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>().SetSortingOrder(SORTING_ORDER);

    Engine::GameObject& dialogObject = UiElements::Stretch("Dialog", root);
    auto& black = dialogObject.AddComponent<Engine::Image>();
    black.SetColor(ScreenStyle::DIM);
    auto& blackButton = dialogObject.AddComponent<Engine::Button>();
    // Three equal tints keep the backdrop's look the same whatever state its button is in.
    blackButton.SetTintColors(ScreenStyle::TEXT, ScreenStyle::TEXT, ScreenStyle::TEXT);

    Engine::GameObject& frame = UiElements::Image("DialogFrame", dialogObject, UiElements::CENTER, {0.f, 0.f},
                                                  {Dialog::MIN_WIDTH, Dialog::MIN_HEIGHT}, ScreenStyle::PANEL)
                                    .GetGameObject();
    // The animator sits on the frame, so the scaling carries the title, text and footer along but
    // leaves the backdrop alone.
    auto& animator = frame.AddComponent<Engine::Animator>(MorphingController());

    // A header above the frame and a footer below it, both as wide as the frame.
    Engine::GameObject& title = Band("ObjTitle", frame, 1.f, HEADER_HEIGHT, ScreenStyle::PANEL_EDGE);
    auto& titleText =
        UiElements::Label("TitleText", title, UiElements::CENTER, {0.f, 12.f}, {Dialog::MIN_WIDTH, 80.f}, "",
                          ScreenStyle::BODY_SIZE + 6.f, ScreenStyle::TEXT, true);
    auto& subText =
        UiElements::Label("TitleSubText", title, UiElements::BOTTOM, {0.f, 6.f}, {Dialog::MIN_WIDTH, 40.f},
                          "", ScreenStyle::SMALL_SIZE - 6.f, ScreenStyle::TEXT_SOFT);
    auto& close = UiElements::Button("CloseButton", title, UiElements::TOP_RIGHT, {-20.f, -20.f},
                                     {90.f, 90.f}, ScreenStyle::RED, "×", ScreenStyle::BUTTON_SIZE);

    Engine::GameObject& mainArea = UiElements::Stretch("MainArea", frame);
    auto& mainRect = *mainArea.GetComponent<Engine::RectTransform>();
    // On a stretched rect the size is relative to the parent: the text area stays 100 units
    // narrower and lower than the frame, whatever size that takes.
    mainRect.SetSizeDelta({-100.f, -100.f});
    auto& mainText = mainArea.AddComponent<Engine::Text>();
    mainText.SetFontSize(ScreenStyle::SMALL_SIZE + 4.f);
    mainText.SetColor(ScreenStyle::TEXT);
    // The text lets pointer hits through to what lies beneath it.
    mainText.SetRaycastTarget(false);

    Engine::GameObject& overlay = UiElements::Stretch("OverlayContent", frame);

    const Engine::Vector2 buttonSize{300.f, 120.f};
    Engine::GameObject& footer = Band("Footer", frame, 0.f, FOOTER_HEIGHT, ScreenStyle::PANEL);
    Engine::GameObject& yesNo = UiElements::Stretch("ObjYesNo", footer);
    // With centres at -170 and 170 and a width of 300, YES spans -320 to -20 and NO spans 20 to
    // 320, leaving a gap of 40.
    auto& yes = UiElements::Button("ButtonYes", yesNo, UiElements::CENTER, {-170.f, 10.f}, buttonSize,
                                   ScreenStyle::GREEN, "YES", ScreenStyle::BUTTON_SIZE);
    auto& no = UiElements::Button("ButtonNo", yesNo, UiElements::CENTER, {170.f, 10.f}, buttonSize,
                                  ScreenStyle::GREY, "NO", ScreenStyle::BUTTON_SIZE);
    // This group covers the same footer area as ObjYesNo, with OK in the middle across that gap,
    // so the two are meant to be shown in turn; each has its own reference for that.
    Engine::GameObject& onlyOk = UiElements::Stretch("ObjOnlyOk", footer);
    auto& ok = UiElements::Button("OkButton", onlyOk, UiElements::CENTER, {0.f, 10.f}, buttonSize,
                                  ScreenStyle::BLUE, "OK", ScreenStyle::BUTTON_SIZE);

    Dialog::Refs refs;
    refs.objTitle = &title;
    refs.objYesNo = &yesNo;
    refs.objOnlyOk = &onlyOk;
    refs.dialog = frame.GetComponent<Engine::RectTransform>();
    refs.animator = &animator;
    refs.buttonYes = &yes;
    refs.buttonNo = &no;
    // OK has no reference of its own: it is listed with the cross as one more close button.
    refs.buttonsClose = {&close, &ok};
    refs.black = &blackButton;
    refs.titleText = &titleText;
    refs.titleSubText = &subText;
    refs.mainText = &mainText;
    refs.trfOverlayContent = overlay.GetComponent<Engine::RectTransform>();
    // Dialog takes the references at construction, so every part has to exist by now; CommonDialog
    // comes last because it needs the finished Dialog.
    auto& dialog = dialogObject.AddComponent<Dialog>(refs);
    return root.AddComponent<CommonDialog>(&dialog);
}

}  // namespace UITemplate::Build
