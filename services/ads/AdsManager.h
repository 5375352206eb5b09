// The game's only door to the advertisement service: interstitials, rewarded videos and the banner,
// with the game's sound paused and the loading indicator shown while a full-screen ad is up.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Routine.h"
#include "platform/services/AdAgent.h"
#include "toolkit/behaviour/SingletonComponent.h"

namespace HXUL::Manager {

// The sound, the loading indicator and the system message belong to the application shell, which
// injects them; one that is not injected does nothing.
class AdsManager : public HXUL::Behaviour::SingletonComponent<AdsManager> {
  public:
    // true: reward earned, or interstitial shown (or switched off).
    using Callback = std::function<void(bool)>;
    using SystemMessageAction = std::function<void(const std::string& message, float showSeconds,
                                                   float fadeSeconds, float backgroundAlpha)>;

    static constexpr float TIME_OUT_INTERSTITIAL_LOAD = 15.f;
    static constexpr float ELAPSED_TIME_LIMIT = 10000.f;

    // Routines for the caller to start or await; each calls its callback exactly once. An empty placement
    // name means the service's default placement.
    Engine::Routine ShowRewardedVideo(Callback callback, std::string placementName = "");
    Engine::Routine LoadInterstitialVideo();
    Engine::Routine ShowInterstitialVideo(Callback callback, std::string placementName = "");

    bool IsShowing() const { return _isRewardedVideoShowing || _isInterstitialVideoShowing; }
    bool IsRewardedVideoAvailable() const { return _isRewardedVideoAvailability; }
    void SetShowInterstitialEnabled(bool enable) { _isShowAdEnabled = enable; }

    void ShowBannerAds();
    void HideBannerAds();
    void DestroyBannerAds();

    // The service's application key, from the settings; before the first frame. Never logged.
    void SetAppKey(std::string appKey) { _appKey = std::move(appKey); }
    void SetSoundActions(std::function<void()> pauseSound, std::function<void()> unPauseSound);
    void SetLoadingActions(std::function<void()> showLoading, std::function<void()> hideLoading);
    void SetSystemMessageAction(SystemMessageAction systemMessage) {
        _systemMessage = std::move(systemMessage);
    }

  protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    static Engine::AdAgent& Agent();
    static void Call(const std::function<void()>& action);
    void Subscribe(Engine::AdAgent& agent);
    Engine::Routine LoadBanner(std::string placementName);

    bool _isRewardedVideoShowing = false;
    bool _isRewardedVideoFinished = false;
    bool _isRewardedVideoAvailability = false;
    bool _isInterstitialVideoLoading = false;
    bool _isInterstitialVideoShowing = false;
    float _loadInterstitialElapsedTime = 0.f;
    bool _isShowAdEnabled = true;
    Engine::RoutineHandle _loadBannerCoroutine;
    bool _endLoadBanner = false;
    bool _hasBannerInstance = false;

    std::string _appKey;
    std::function<void()> _pauseSound;
    std::function<void()> _unPauseSound;
    std::function<void()> _showLoading;
    std::function<void()> _hideLoading;
    SystemMessageAction _systemMessage;
};

}  // namespace HXUL::Manager
