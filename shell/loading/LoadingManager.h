// Scene changes behind a full-screen fade: the launch logo for the first change, a plain cover after.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "shell/common/SceneData.h"
#include "toolkit/behaviour/SingletonComponent.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace HXUL::Manager {

// A change has two halves: BeginChangeScene fades in, loads the scene and leaves the cover up; the new
// scene calls EndChangeScene once it has built itself. Both run their work on the loading manager,
// which survives scene changes, so a caller in the old scene may go while the load goes on.
class LoadingManager : public Behaviour::SingletonComponent<LoadingManager> {
  public:
    static constexpr std::string_view LOADING_TEXT = "Loading";
    // A launch still loading after this long shows the loading icon.
    static constexpr float LAUNCH_LOADING_ICON_SECOND = 5.f;
    static constexpr float LAUNCH_FADE_OUT_SECOND = 1.f;

    // The instance, searched for in the loaded scenes when none is set; throws std::logic_error
    // "HXLoadingManager is not exists!!" when there is none.
    static LoadingManager* Inst();

    // The fade layers and the loading icon, set by the scene; each fade object carries its animator.
    void SetFadeObjects(Engine::GameObject& fade, Engine::GameObject& fadeLogo, Engine::GameObject& loading);

    // A change while one runs, or to the active scene without isForce, is dropped silently.
    Engine::Routine BeginChangeScene(std::string sceneName, std::optional<Utils::Hashtable> param,
                                     float fadeTime, bool isForce);
    Engine::Routine EndChangeScene(float fadeTime);
    const Utils::Hashtable& GetSceneParam() const { return _sceneData.GetParam(); }
    void ShowLoading();
    void HideLoading();

    bool Initialized() const { return _initialized; }
    bool IsLoading() const { return _isLoading; }
    const std::string& CurrentName() const { return _currName; }
    const std::string& PreviousName() const { return _prevName; }
    // The next change is the launch change; set by the launch scene, cleared when that change ends.
    bool IsAppLaunch = false;

  protected:
    void Awake() override;
    // The launch watchdog.
    void Update() override;

  private:
    Engine::Routine Load(std::string sceneName, std::optional<Utils::Hashtable> param, float fadeTime,
                         bool isForce);
    Engine::Routine FadeIn(float fadeTime);
    Engine::Routine FadeOut(float fadeTime);
    static void SendLaunchEvent(const std::string& name);

    bool _initialized = false;
    bool _isLoading = false;
    Engine::Handle<Engine::GameObject> _fadeObject;
    Engine::Handle<Engine::Animator> _fadeAnimator;
    Engine::Handle<Engine::GameObject> _fadeLogoObject;
    Engine::Handle<Engine::Animator> _fadeLogoAnimator;
    Engine::Handle<Engine::GameObject> _loadingObject;
    std::string _currName;
    std::string _prevName;
    float _execTimeSecond = 0.f;
    bool _isAppLaunchShowLoading = false;
    Utils::SceneData _sceneData;
};

}  // namespace HXUL::Manager
