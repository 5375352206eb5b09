// Scene changes behind fades.
#include "shell/loading/LoadingManager.h"

#include <stdexcept>

#include "platform/animation/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/sound/SoundManager.h"

namespace HXUL::Manager {

// Runs scene changes as two routines around a cover. BeginChangeScene starts Load, which stores
// the parameters, fades in and loads the scene; EndChangeScene starts FadeOut, which lifts the
// cover. Both fades branch on IsAppLaunch to use either the logo or the plain cover, and Update
// watches the launch change for slowness. _isLoading spans both halves, so the new scene has to
// call EndChangeScene before another change is accepted.
LoadingManager* LoadingManager::Inst() {
    if (LoadingManager* current = SingletonComponent::Inst()) return current;
    if (auto* found = Engine::GameObject::FindObjectOfType<LoadingManager>();
        found != nullptr && found->CheckInstance()) {
        return found;
    }
    throw std::logic_error("HXLoadingManager is not exists!!");
}

void LoadingManager::SetFadeObjects(Engine::GameObject& fade, Engine::GameObject& fadeLogo,
                                    Engine::GameObject& loading) {
    _fadeObject = &fade;
    _fadeAnimator = fade.GetComponent<Engine::Animator>();
    _fadeLogoObject = &fadeLogo;
    _fadeLogoAnimator = fadeLogo.GetComponent<Engine::Animator>();
    _loadingObject = &loading;
}

void LoadingManager::Awake() {
    if (!CheckInstance()) return;
    if (_fadeObject) _fadeObject->SetActive(false);
    // The first change copies this into _prevName, so PreviousName then reports "Title".
    _currName = "Title";
    _sceneData = Utils::SceneData();
    _initialized = true;
    _isLoading = false;
}

void LoadingManager::Update() {
    // Counts only during a launch change, and the last flag makes the icon and its event fire once
    // per change.
    if (!_isLoading || !IsAppLaunch || _isAppLaunchShowLoading) return;
    _execTimeSecond += Engine::Time::DeltaTime();
    if (_execTimeSecond < LAUNCH_LOADING_ICON_SECOND) return;
    _isAppLaunchShowLoading = true;
    ShowLoading();
    SendLaunchEvent("app_launch_show_loading_icon");
}

void LoadingManager::ShowLoading() {
    if (_loadingObject) _loadingObject->SetActive(true);
}

void LoadingManager::HideLoading() {
    if (_loadingObject) _loadingObject->SetActive(false);
}

void LoadingManager::SendLaunchEvent(const std::string& name) {
    AnalyticsManager::SendLogEvent(name);
}

// The name and parameters are taken by value because a coroutine frame would keep a reference as a
// reference, and the caller's object may be gone when it resumes.
Engine::Routine LoadingManager::BeginChangeScene(std::string sceneName, std::optional<Utils::Hashtable> param,
                                                 float fadeTime, bool isForce) {
    const Engine::RoutineHandle load =
        StartRoutine(Load(std::move(sceneName), std::move(param), fadeTime, isForce));
    co_await Engine::WaitFor(load);
}

Engine::Routine LoadingManager::EndChangeScene(float fadeTime) {
    const Engine::RoutineHandle fade = StartRoutine(FadeOut(fadeTime));
    co_await Engine::WaitFor(fade);
}

Engine::Routine LoadingManager::Load(std::string sceneName, std::optional<Utils::Hashtable> param,
                                     float fadeTime, bool isForce) {
    // isForce permits reloading the active scene, but it does not get past the _isLoading check
    // below.
    if (!isForce && Engine::SceneManager::Get().ActiveScene().Name() == sceneName) co_return;
    if (_isLoading) co_return;
    // SetParam merges, so without this the keys of the previous change would reach the new scene.
    // With no parameters the table ends up empty.
    _sceneData.Clear();
    _sceneData.SetParam(param ? &*param : nullptr);
    // A change begun while the game is paused or slowed goes on at normal speed.
    Engine::Time::SetTimeScale(1.f);
    co_await FadeIn(fadeTime);
    Engine::Time::SetTargetFrameRate(60);
    Engine::Debug::Log("LoadScene " + sceneName);
    // Both names move before the load, so the new scene already sees itself as CurrentName while
    // it is being built.
    _prevName = _currName;
    _currName = sceneName;
    // Assets are shared and go when their last user does, so there are no unused assets to unload.
    co_await Engine::SceneManager::Get().LoadScene(sceneName).Wait();
    // Done after the load and with the cover still up. _isLoading stays true here; FadeOut clears
    // it.
    if (SoundManager* sound = SoundManager::Inst()) sound->UnloadSoundDataAll();
}

Engine::Routine LoadingManager::FadeIn(float fadeTime) {
    Engine::Animator* animator = nullptr;
    if (IsAppLaunch) {
        SendLaunchEvent("app_launch_start_loading");
        // Restarts the count for the launch watchdog in Update, which begins once _isLoading is
        // set below.
        _execTimeSecond = 0.f;
        _isAppLaunchShowLoading = false;
        if (_fadeLogoObject) _fadeLogoObject->SetActive(true);
        animator = _fadeLogoAnimator.Get();
    } else {
        ShowLoading();
        if (_fadeObject) _fadeObject->SetActive(true);
        animator = _fadeAnimator.Get();
    }
    _isLoading = true;
    if (animator != nullptr) animator->SetTrigger("FadeIn");
    co_await Engine::NextFrame();
    // Zero skips both the division and the wait. A fadeTime of 0.25 gives speed 2, and 1 gives
    // speed 0.5, so the clip fills the wait exactly.
    if (fadeTime > 0.f) {
        // The plain fade's clip lasts 0.5 s at speed 1.
        if (_fadeAnimator) _fadeAnimator->SetSpeed(0.5f / fadeTime);
        co_await Engine::WaitSeconds(fadeTime);
    }
}

Engine::Routine LoadingManager::FadeOut(float fadeTime) {
    if (IsAppLaunch) {
        // Has to read the icon flag before the fade and tells slow launches from quick ones by
        // event name.
        SendLaunchEvent(_isAppLaunchShowLoading ? "app_launch_end_loading_show_loading_icon"
                                                : "app_launch_end_loading_no_loading_icon");
        // Cleared before the waits, so the watchdog cannot bring the icon back during the fade;
        // later changes use the plain cover.
        IsAppLaunch = false;
        HideLoading();
        if (_fadeLogoObject) _fadeLogoObject->SetActive(true);
        if (_fadeLogoAnimator) _fadeLogoAnimator->SetTrigger("FadeOut");
        co_await Engine::NextFrame();
        // The launch fade has its own fixed length and ignores fadeTime.
        co_await Engine::WaitSeconds(LAUNCH_FADE_OUT_SECOND);
        if (_fadeLogoObject) _fadeLogoObject->SetActive(false);
        _isLoading = false;
        co_return;
    }
    HideLoading();
    if (_fadeObject) _fadeObject->SetActive(true);
    if (_fadeAnimator) _fadeAnimator->SetTrigger("FadeOut");
    co_await Engine::NextFrame();
    // The animator keeps the speed that FadeIn set, so clip and wait agree when both halves are
    // given the same fadeTime.
    if (fadeTime > 0.f) co_await Engine::WaitSeconds(fadeTime);
    if (_fadeObject) _fadeObject->SetActive(false);
    // Comes last, so a new change is accepted only after the cover has been switched off.
    _isLoading = false;
}

}  // namespace HXUL::Manager
