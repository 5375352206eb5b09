// The desktop advertisement service: house ads that cover the game for a few seconds, with fill, no fill
// or failure to show as its mode.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/services/AdAgent.h"
#include "platform/services/HouseAdScreen.h"

namespace Engine {

// Events are raised at the start of a later frame, never inside the call that caused them, as a
// mediation service's callbacks arrive. Times count real time, so a paused game does not stop an ad.
class HouseAdAgent final : public AdAgent {
  public:
    enum class Mode { Fill, None, Fail };
    static std::optional<Mode> ParseMode(std::string_view text);

    static constexpr double LOAD_SECONDS = 0.5;
    static constexpr double SHOW_SECONDS = 3.0;

    explicit HouseAdAgent(Mode mode);
    ~HouseAdAgent() override;

    void Init(std::string_view appKey, const std::vector<AdUnit>& adUnits) override;
    void SetDynamicUserId(std::string_view id) override;
    void OnApplicationPause(bool paused) override;
    bool IsRewardedVideoAvailable() const override { return _rewardedAvailable; }
    void ShowRewardedVideo(std::string_view placementName) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _interstitialReady; }
    void ShowInterstitial(std::string_view placementName) override;
    void LoadBanner(BannerSize size, BannerPosition position, std::string_view placementName) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void Tick() override;

    bool IsShowing() const { return _showing != Showing::None; }
    bool BannerVisible() const { return _banner && _banner->Visible(); }
    // One line for each thing the service did, in order.
    const std::vector<std::string>& History() const { return _history; }

  private:
    enum class Showing { None, Interstitial, RewardedVideo };
    struct Due {
        double at;
        std::function<void()> call;
    };

    void After(double seconds, std::function<void()> call);
    void Record(std::string line);
    void Open(Showing what, std::string_view placementName);
    // completed: the countdown ran out (a rewarded video earns its reward); otherwise closed early.
    void Finish(bool completed);

    Mode _mode;
    bool _rewardedAvailable = false;
    bool _interstitialLoading = false;
    bool _interstitialReady = false;
    bool _bannerLoading = false;
    Showing _showing = Showing::None;
    std::string _placementName;
    double _showEnds = 0.0;
    std::unique_ptr<HouseAdScreen> _screen;
    std::unique_ptr<HouseAdScreen> _banner;
    std::vector<Due> _due;
    std::vector<std::string> _history;
};

}  // namespace Engine
