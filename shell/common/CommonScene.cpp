// The "Common" scene.
#include "shell/common/CommonScene.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/common/HXAppDefine.h"
#include "shell/common/HXCommon.h"
#include "shell/loading/FadeCover.h"
#include "shell/loading/HXLoadingAnimationController.h"
#include "shell/loading/LoadingManager.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/NTP.h"
#include "shell/time/TimeManager.h"

namespace {

// Above every screen of the game.
constexpr int LOADING_SORTING_ORDER = 1000;

// Anchors on the parent's opposite corners with no extra size make the rectangle follow the parent
// at whatever size it has.
Engine::GameObject& FullScreen(const char* name, Engine::GameObject& parent) {
    Engine::GameObject& object = Engine::GameObject::Create(name, parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetSizeDelta({0.f, 0.f});
    return object;
}

// Builds a cover of one flat color, stretched over the parent and faded by its animator. The
// image, animator and FadeCover sit on the same object, which starts hidden.
Engine::GameObject& Fade(const char* name, Engine::GameObject& parent, Engine::Color color) {
    Engine::GameObject& object = FullScreen(name, parent);
    object.AddComponent<Engine::Image>().SetColor(color);
    // State is not kept while the cover is inactive, so switching it on again starts the animation
    // afresh rather than from where it stopped.
    object.AddComponent<Engine::Animator>(HXUL::Manager::FadeCover::Controller())
        .SetKeepStateOnDisable(false);
    object.AddComponent<HXUL::Manager::FadeCover>();
    object.SetActive(false);
    return object;
}

// A dark badge holding a faint full ring, under the gold ring that the animation shrinks and grows; the badge
// keeps the icon readable over the black cover, the white launch logo and an advertisement alike.
Engine::GameObject& LoadingIcon(Engine::GameObject& parent) {
    // Leaves a margin of 36 units on each side of the ring: (232 - 160) / 2.
    constexpr float BADGE = 232.f;
    // The ring alone takes touches, over the same square as before it was dressed.
    constexpr float RING = 160.f;
    Engine::GameObject& icon = Engine::GameObject::Create("Loading", parent.GetTransform());
    icon.AddComponent<Engine::RectTransform>().SetSizeDelta({BADGE, BADGE});
    // Adds one square child image to the icon and returns it for further setup. The order of the
    // calls below is the stacking order: badge, track, then gold ring.
    const auto round = [&icon](const char* name, const char* sprite, float side,
                               Engine::Color color) -> Engine::Image& {
        Engine::GameObject& object = Engine::GameObject::Create(name, icon.GetTransform());
        object.AddComponent<Engine::RectTransform>().SetSizeDelta({side, side});
        auto& image = object.AddComponent<Engine::Image>();
        image.SetSpriteName(sprite);
        image.SetColor(color);
        return image;
    };
    round("Badge", "ui/Disc", BADGE, {0.08f, 0.10f, 0.17f, 0.92f}).SetRaycastTarget(false);
    round("Track", "ui/LoadingRing", RING, {1.f, 1.f, 1.f, 0.16f}).SetRaycastTarget(false);
    Engine::Image& image = round("Ring", "ui/LoadingRing", RING, {1.f, 0.80f, 0.18f, 1.f});
    // The filled type is what lets part of the ring be drawn; the radial method measures that part
    // around the full circle.
    image.SetType(Engine::Image::Type::Filled);
    image.SetFillMethod(Engine::Image::FillMethod::Radial360);
    // Only the gold ring is handed to the animation, so the badge and track stay still.
    icon.AddComponent<HXLoadingAnimationController>().SetImageObj(image.GetGameObject());
    icon.SetActive(false);
    return icon;
}

}  // namespace

// Creates one root object for each shared service, wires their callbacks and finally registers the
// roots with HXCommon to outlive scene changes. The scene argument is not needed, as objects are
// made through GameObject::Create.
void CommonScene::Build(Engine::Scene&) {
    Engine::GameObject& commonObject = Engine::GameObject::Create("HXCommon");
    HXCommon& common = commonObject.AddComponent<HXCommon>();
    commonObject.AddComponent<HXUL::Utils::NTP>();

    Engine::GameObject& sound = Engine::GameObject::Create("SoundManager");
    sound.AddComponent<HXUL::Manager::SoundManager>();
    sound.AddComponent<AudioManager>();

    Engine::GameObject& time = Engine::GameObject::Create("TimeManager");
    time.AddComponent<HXUL::Manager::TimeManager>();

    Engine::GameObject& ads = Engine::GameObject::Create("AdsManager");
    auto& adsManager = ads.AddComponent<HXUL::Manager::AdsManager>();
    // Read once here, so the account keys must be set before this scene is built, as
    // ApplicationStart::Run does.
    adsManager.SetAppKey(HXAppDefine::ADS_APP_KEY());
    // A full-screen advertisement silences the game and shows the loading icon while it is up.
    adsManager.SetSoundActions(
        [] {
            // Looked up at each call, so with no sound manager present the advertisement simply
            // runs without this step.
            if (auto* manager = HXUL::Manager::SoundManager::Inst()) manager->PauseSound();
        },
        [] {
            if (auto* manager = HXUL::Manager::SoundManager::Inst()) manager->UnPauseSound();
        });
    // The loading manager is created further down, so it is looked up when an advertisement calls
    // these, not while the scene is being built.
    adsManager.SetLoadingActions([] { HXUL::Manager::LoadingManager::Inst()->ShowLoading(); },
                                 [] { HXUL::Manager::LoadingManager::Inst()->HideLoading(); });

    Engine::GameObject& analytics = Engine::GameObject::Create("AnalyticsManager");
    analytics.AddComponent<HXUL::Manager::AnalyticsManager>();

    Engine::GameObject& loading = Engine::GameObject::Create("LoadingManager");
    loading.AddComponent<Engine::RectTransform>();
    loading.AddComponent<Engine::Canvas>().SetSortingOrder(LOADING_SORTING_ORDER);
    auto& manager = loading.AddComponent<HXUL::Manager::LoadingManager>();
    Engine::GameObject& fade = Fade("Fade", loading, {0.f, 0.f, 0.f, 1.f});
    Engine::GameObject& fadeLogo = Fade("FadeLogo", loading, {1.f, 1.f, 1.f, 1.f});
    // A child of the white cover, so the title appears and disappears together with it.
    Engine::GameObject& logo = FullScreen("Logo", fadeLogo);
    auto& title = logo.AddComponent<Engine::Text>();
    title.SetText("Tower Runner");
    title.SetColor({0.1f, 0.1f, 0.1f, 1.f});
    title.SetFontSize(120.f);
    title.SetBold(true);
    title.SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    // The icon is created here, after both covers, which places it above them under the same
    // canvas.
    manager.SetFadeObjects(fade, fadeLogo, LoadingIcon(loading));

    // Only the six roots are listed, since children such as the covers and the icon go with their
    // parent. A new service root has to be added here to survive a scene change.
    for (Engine::GameObject* object : {&commonObject, &sound, &time, &ads, &analytics, &loading})
        common.AddDontDestroyOnLoad(*object);
}
