// An advertisement service for tests: records each call; the test sets what is available and raises the
// service's events itself.
#pragma once

#include "platform/services/AdAgent.h"

namespace Engine {

// Appends one text entry to a shared list for each action the game asks for, in call order, so a
// test can compare the whole sequence or count one entry. Init and SetDynamicUserId also keep
// their arguments, because their entries hold only the method name. The two availability queries
// return flags that the test sets and leave no entry.
class ScriptedAdAgent final : public AdAgent {
  public:
    void Init(std::string_view appKey, const std::vector<AdUnit>& adUnits) override {
        calls.push_back("Init");
        initAppKey = appKey;
        initAdUnits = adUnits;
    }
    void SetDynamicUserId(std::string_view id) override {
        calls.push_back("SetDynamicUserId");
        dynamicUserId = id;
    }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "Pause" : "Resume"); }
    bool IsRewardedVideoAvailable() const override { return rewardedVideoAvailable; }
    // The availability flag is not consulted, so a show is recorded even while it is false.
    void ShowRewardedVideo(std::string_view placementName) override {
        calls.push_back("ShowRewardedVideo:" + std::string(placementName));
    }
    void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial(std::string_view placementName) override {
        calls.push_back("ShowInterstitial:" + std::string(placementName));
    }
    // The banner size is not recorded; placement "Menu" at the bottom gives
    // "LoadBanner:bottom:Menu".
    void LoadBanner(BannerSize, BannerPosition position, std::string_view placementName) override {
        calls.push_back(
            std::string(position == BannerPosition::Bottom ? "LoadBanner:bottom:" : "LoadBanner:top:") +
            std::string(placementName));
    }
    void DisplayBanner() override { calls.push_back("DisplayBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }

    // Matches whole entries: "ShowInterstitial" does not count "ShowInterstitial:Menu".
    int CountCalls(std::string_view call) const {
        int count = 0;
        for (const std::string& made : calls) count += made == call ? 1 : 0;
        return count;
    }

    std::vector<std::string> calls;
    std::string initAppKey;
    std::vector<AdUnit> initAdUnits;
    std::string dynamicUserId;
    bool rewardedVideoAvailable = false;
    bool interstitialReady = false;
};

}  // namespace Engine
