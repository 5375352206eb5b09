// The advertisement-mediation service as the game sees it: operations, and the events it raises on the
// main thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace Engine {

// Defines the boundary between the game and an advertisement service: requests go in through
// virtual methods, and outcomes come back through public Event members that an implementation
// raises. Loading and showing return nothing, so callers subscribe to learn the result; only the
// availability queries answer directly. Failure events carry an AdError with a code and a
// description.
struct AdError {
    int code = 0;
    std::string description;
};

// Describes the reward tied to a placement; a default one has empty names and an amount of 0.
struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

class AdAgent {
  public:
    enum class AdUnit { RewardedVideo, Interstitial, Offerwall, Banner };
    enum class BannerSize { Smart };
    enum class BannerPosition { Top, Bottom };

    // Agents are owned and destroyed through pointers to this base, so the destructor must be
    // virtual.
    virtual ~AdAgent() = default;

    virtual void Init(std::string_view appKey, const std::vector<AdUnit>& adUnits) = 0;
    virtual void SetDynamicUserId(std::string_view id) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    // An empty placement name means the default placement.
    virtual void ShowRewardedVideo(std::string_view placementName) = 0;

    // Interstitials have an explicit load step, whereas rewarded video offers only an availability
    // query and an event.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::string_view placementName) = 0;

    // Size, position and placement are given only here; the display, hide and destroy calls take
    // no arguments and act on the banner as a whole.
    virtual void LoadBanner(BannerSize size, BannerPosition position, std::string_view placementName) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    // Once a frame, at its start: agents that keep time deliver what has become due.
    virtual void Tick() {}

    Event<void()> RewardedVideoAdOpened;
    Event<void(const AdPlacement&)> RewardedVideoAdClicked;
    Event<void()> RewardedVideoAdStarted;
    Event<void()> RewardedVideoAdClosed;
    Event<void(bool)> RewardedVideoAvailabilityChanged;
    Event<void()> RewardedVideoAdEnded;
    // Carries the reward's name and amount, which the closed and ended events do not, so a handler
    // that grants rewards belongs here.
    Event<void(const AdPlacement&)> RewardedVideoAdRewarded;
    Event<void(const AdError&)> RewardedVideoAdShowFailed;

    // Demand-only rewarded video, by instance id.
    Event<void(const std::string&)> DemandOnlyRewardedVideoAdOpened;
    Event<void(const std::string&)> DemandOnlyRewardedVideoAdClosed;
    Event<void(const std::string&)> DemandOnlyRewardedVideoAdLoaded;
    Event<void(const std::string&)> DemandOnlyRewardedVideoAdRewarded;
    // Demand-only events put the instance id first, so one handler can serve several instances.
    Event<void(const std::string&, const AdError&)> DemandOnlyRewardedVideoAdShowFailed;
    Event<void(const std::string&)> DemandOnlyRewardedVideoAdClicked;
    Event<void(const std::string&, const AdError&)> DemandOnlyRewardedVideoAdLoadFailed;

    Event<void()> InterstitialAdReady;
    Event<void(const AdError&)> InterstitialAdLoadFailed;
    Event<void()> InterstitialAdShowSucceeded;
    Event<void(const AdError&)> InterstitialAdShowFailed;
    Event<void()> InterstitialAdClicked;
    Event<void()> InterstitialAdOpened;
    Event<void()> InterstitialAdClosed;

    Event<void()> BannerAdLoaded;
    Event<void(const AdError&)> BannerAdLoadFailed;
    Event<void()> BannerAdClicked;
    Event<void()> BannerAdScreenPresented;
    Event<void()> BannerAdScreenDismissed;
    Event<void()> BannerAdLeftApplication;
};

}  // namespace Engine
