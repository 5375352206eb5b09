// Advertisement flows: start-up, the service's events, rewarded video, interstitial and banner.
#include "services/ads/AdsManager.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/services/DeviceServices.h"
#include "platform/util/Guid.h"

namespace HXUL::Manager {
namespace {

using Engine::AdError;
using Engine::AdPlacement;
using Engine::Debug;

std::string Describe(const AdError& error) {
    return fmt::format("code: {}, description: {}", error.code, error.description);
}

std::string Describe(const AdPlacement& placement) {
    return fmt::format("placement: {}, reward: {} x {}", placement.placementName, placement.rewardName,
                       placement.rewardAmount);
}

}  // namespace

Engine::AdAgent& AdsManager::Agent() {
    return Engine::DeviceServices::Get().Ads();
}

// Invoking an empty std::function throws, so an action that was not set is skipped here. The flows
// use this for the sound and loading actions.
void AdsManager::Call(const std::function<void()>& action) {
    if (action) action();
}

void AdsManager::SetSoundActions(std::function<void()> pauseSound, std::function<void()> unPauseSound) {
    _pauseSound = std::move(pauseSound);
    _unPauseSound = std::move(unPauseSound);
}

void AdsManager::SetLoadingActions(std::function<void()> showLoading, std::function<void()> hideLoading) {
    _showLoading = std::move(showLoading);
    _hideLoading = std::move(hideLoading);
}

void AdsManager::Start() {
    Debug::Log("HXAdsManager -> Init()");
    auto& agent = Agent();
    using Unit = Engine::AdAgent::AdUnit;
    agent.Init(_appKey, {Unit::RewardedVideo, Unit::Interstitial, Unit::Offerwall, Unit::Banner});
    // A new id every launch.
    agent.SetDynamicUserId(Engine::Guid::NewGuid().ToString());
    Subscribe(agent);
}

// Runs the clock for the load timeout in ShowInterstitialVideo, which sets it back to zero. It
// stops growing at ELAPSED_TIME_LIMIT, so that limit must not lie below
// TIME_OUT_INTERSTITIAL_LOAD, or the timeout might never be reached.
void AdsManager::Update() {
    if (_loadInterstitialElapsedTime < ELAPSED_TIME_LIMIT) {
        _loadInterstitialElapsedTime += Engine::Time::UnscaledDeltaTime();
    }
}

void AdsManager::OnApplicationPause(bool paused) {
    Debug::Log(fmt::format("HXAdsManager -> OnApplicationPause({})", paused));
    Agent().OnApplicationPause(paused);
}

// The handlers only log and set flags; they never run a caller's callback. The Show and Load
// routines watch those flags and continue from their own waits.
void AdsManager::Subscribe(Engine::AdAgent& agent) {
    // Captures nothing and is copied into each handler, so the handlers do not depend on this
    // function's locals after it returns.
    const auto log = [](const std::string& line) { Debug::Log("HXAdsManager -> " + line); };
    agent.RewardedVideoAdOpened.Add(*this, [log] { log("RewardedVideoAdOpenedEvent"); });
    agent.RewardedVideoAdClicked.Add(*this, [log](const AdPlacement& placement) {
        log("RewardedVideoAdClickedEvent " + Describe(placement));
    });
    agent.RewardedVideoAdStarted.Add(*this, [log] { log("RewardedVideoAdStartedEvent"); });
    agent.RewardedVideoAdClosed.Add(*this, [this, log] {
        log("RewardedVideoAdClosedEvent");
        // Ends the wait in ShowRewardedVideo. Closing says nothing about the reward, which has a
        // flag of its own.
        _isRewardedVideoShowing = false;
    });
    agent.RewardedVideoAvailabilityChanged.Add(*this, [this, log](bool available) {
        log(fmt::format("RewardedVideoAvailabilityChangedEvent value: {}", available));
        _isRewardedVideoAvailability = available;
    });
    agent.RewardedVideoAdEnded.Add(*this, [log] { log("RewardedVideoAdEndedEvent"); });
    agent.RewardedVideoAdRewarded.Add(*this, [this, log](const AdPlacement& placement) {
        log("RewardedVideoAdRewardedEvent " + Describe(placement));
        // The only place that turns the result to true; ShowRewardedVideo clears it before each
        // show, so an earlier reward cannot count again.
        _isRewardedVideoFinished = true;
    });
    agent.RewardedVideoAdShowFailed.Add(*this, [this, log](const AdError& error) {
        log("RewardedVideoAdShowFailedEvent " + Describe(error));
        // A failed show has to end the wait too; without a reward event the callback then gets
        // false.
        _isRewardedVideoShowing = false;
    });

    // Builds a handler that holds its own copy of the event name, because the parameter is gone by
    // the time the event arrives.
    const auto instance = [log](const std::string& event) {
        return [log, event](const std::string& instanceId) { log(event + " instanceId: " + instanceId); };
    };
    const auto instanceError = [log](const std::string& event) {
        return [log, event](const std::string& instanceId, const AdError& error) {
            log(event + " instanceId: " + instanceId + ", " + Describe(error));
        };
    };
    agent.DemandOnlyRewardedVideoAdOpened.Add(*this, instance("DemandOnlyRewardedVideoAdOpenedEvent"));
    agent.DemandOnlyRewardedVideoAdClosed.Add(*this, instance("DemandOnlyRewardedVideoAdClosedEvent"));
    agent.DemandOnlyRewardedVideoAdLoaded.Add(*this, instance("DemandOnlyRewardedVideoAdLoadedEvent"));
    agent.DemandOnlyRewardedVideoAdRewarded.Add(*this, instance("DemandOnlyRewardedVideoAdRewardedEvent"));
    agent.DemandOnlyRewardedVideoAdShowFailed.Add(*this,
                                                  instanceError("DemandOnlyRewardedVideoAdShowFailedEvent"));
    agent.DemandOnlyRewardedVideoAdClicked.Add(*this, instance("DemandOnlyRewardedVideoAdClickedEvent"));
    agent.DemandOnlyRewardedVideoAdLoadFailed.Add(*this,
                                                  instanceError("DemandOnlyRewardedVideoAdLoadFailedEvent"));

    agent.InterstitialAdReady.Add(*this, [this, log] {
        log("InterstitialAdReadyEvent");
        // Ready and load-failed both clear this flag: it means only that the load is over.
        // ShowInterstitialVideo asks the agent again to learn which it was.
        _isInterstitialVideoLoading = false;
    });
    agent.InterstitialAdLoadFailed.Add(*this, [this, log](const AdError& error) {
        log("InterstitialAdLoadFailedEvent " + Describe(error));
        _isInterstitialVideoLoading = false;
    });
    agent.InterstitialAdShowSucceeded.Add(*this, [log] { log("InterstitialAdShowSucceededEvent"); });
    agent.InterstitialAdShowFailed.Add(*this, [this, log](const AdError& error) {
        log("InterstitialAdShowFailedEvent " + Describe(error));
        _isInterstitialVideoShowing = false;
    });
    agent.InterstitialAdClicked.Add(*this, [log] { log("InterstitialAdClickedEvent"); });
    agent.InterstitialAdOpened.Add(*this, [log] { log("InterstitialAdOpenedEvent"); });
    agent.InterstitialAdClosed.Add(*this, [this, log] {
        log("InterstitialAdClosedEvent");
        _isInterstitialVideoShowing = false;
    });

    agent.BannerAdLoaded.Add(*this, [this, log] {
        log("BannerAdLoadedEvent");
        // Set on success and on failure alike, so the wait in LoadBanner ends either way.
        _endLoadBanner = true;
    });
    agent.BannerAdLoadFailed.Add(*this, [this, log](const AdError& error) {
        log("BannerAdLoadFailedEvent " + Describe(error));
        _endLoadBanner = true;
    });
    agent.BannerAdClicked.Add(*this, [log] { log("BannerAdClickedEvent"); });
    agent.BannerAdScreenPresented.Add(*this, [log] { log("BannerAdScreenPresentedEvent"); });
    agent.BannerAdScreenDismissed.Add(*this, [log] { log("BannerAdScreenDismissedEvent"); });
    agent.BannerAdLeftApplication.Add(*this, [log] { log("BannerAdLeftApplicationEvent"); });
}

// Shows one rewarded video and reports through callback, once on each path, whether the reward was
// earned. The parameters are taken by value because the routine is suspended across frames and may
// outlive the caller's arguments. The callback is invoked without a check, so it must not be
// empty.
Engine::Routine AdsManager::ShowRewardedVideo(Callback callback, std::string placementName) {
    // Refused before any action has run, so there is neither sound nor a loading screen to
    // restore.
    if (IsShowing()) {
        callback(false);
        co_return;
    }
    Call(_pauseSound);
    Call(_showLoading);
    // Both flags are set before the agent is asked to show: if it raised the closed or rewarded
    // event within that call, setting them afterwards would overwrite the answer and the wait
    // could go on forever.
    _isRewardedVideoShowing = true;
    _isRewardedVideoFinished = false;
    if (!Agent().IsRewardedVideoAvailable()) {
        Debug::Log("HXAdsManager -> ShowRewardedVideo: no rewarded video is available");
        _isRewardedVideoShowing = false;
        if (_systemMessage) _systemMessage("No Ads Available", 1.f, 1.f, 0.5f);
        // The same order as at the end of a finished show: sound returns, the callback runs, and
        // only then is the loading screen hidden.
        Call(_unPauseSound);
        callback(false);
        Call(_hideLoading);
        co_return;
    }
    Agent().ShowRewardedVideo(placementName);
    while (_isRewardedVideoShowing) co_await Engine::WaitEndOfFrame();
    Call(_unPauseSound);
    callback(_isRewardedVideoFinished);
    Call(_hideLoading);
}

// Only starts a load; it finishes at once without waiting for the result, which arrives through
// _isInterstitialVideoLoading. While a load is under way a further call does not ask the agent
// again.
Engine::Routine AdsManager::LoadInterstitialVideo() {
    if (!_isInterstitialVideoLoading) {
        // Set before the request, so that a reply given within the call is not overwritten.
        _isInterstitialVideoLoading = true;
        Agent().LoadInterstitial();
    }
    co_return;
}

Engine::Routine AdsManager::ShowInterstitialVideo(Callback callback, std::string placementName) {
    // With ads switched off the caller gets true, just as after an ad that was shown.
    if (!_isShowAdEnabled) {
        callback(true);
        co_return;
    }
    if (IsShowing()) {
        callback(false);
        co_return;
    }
    Call(_showLoading);
    if (!Agent().IsInterstitialReady()) {
        // Set back before the load starts, so that the timeout counts from this request and not
        // from an earlier one.
        _loadInterstitialElapsedTime = 0.f;
        co_await LoadInterstitialVideo();
        while (_isInterstitialVideoLoading) {
            // Giving up leaves the loading flag set, as the agent may still answer. Another
            // attempt before then waits for that same load with a fresh timer.
            if (_loadInterstitialElapsedTime > TIME_OUT_INTERSTITIAL_LOAD) {
                Call(_unPauseSound);
                Call(_hideLoading);
                callback(false);
                co_return;
            }
            co_await Engine::WaitEndOfFrame();
        }
    }
    Call(_pauseSound);
    _isInterstitialVideoShowing = true;
    // The wait above also ends when loading fails, so readiness is asked once more before showing.
    if (!Agent().IsInterstitialReady()) {
        Debug::Log("HXAdsManager -> ShowInterstitialVideo: the interstitial did not load");
        _isInterstitialVideoShowing = false;
        Call(_unPauseSound);
        callback(false);
        Call(_hideLoading);
        co_return;
    }
    Agent().ShowInterstitial(placementName);
    while (_isInterstitialVideoShowing) co_await Engine::WaitEndOfFrame();
    Call(_unPauseSound);
    Call(_hideLoading);
    callback(true);
}

// Has three cases: a load under way is left alone, a banner already held is displayed again, and
// otherwise a load starts in the background.
void AdsManager::ShowBannerAds() {
    if (_loadBannerCoroutine.IsRunning()) return;
    if (_hasBannerInstance) {
        Agent().DisplayBanner();
        return;
    }
    _loadBannerCoroutine = StartRoutine(LoadBanner(""));
}

Engine::Routine AdsManager::LoadBanner(std::string placementName) {
    // A banner loaded (or failed) before this load must not end it at once.
    _endLoadBanner = false;
    Agent().LoadBanner(Engine::AdAgent::BannerSize::Smart, Engine::AdAgent::BannerPosition::Bottom,
                       placementName);
    co_await Engine::WaitUntil([this] { return _endLoadBanner; });
    _loadBannerCoroutine = {};
    _hasBannerInstance = true;
}

// Keeps _hasBannerInstance, so the next ShowBannerAds displays the same banner without loading.
void AdsManager::HideBannerAds() {
    Agent().HideBanner();
}

void AdsManager::DestroyBannerAds() {
    Agent().DestroyBanner();
    // The next ShowBannerAds has to load a new banner.
    _hasBannerInstance = false;
}

}  // namespace HXUL::Manager
