// The desktop advertisement service: timed loads, house-ad screens and the service's events.
#include "platform/services/HouseAdAgent.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace Engine {
namespace {

// Stands in for an ad network by queueing its answers as delayed calls. Loads and shows put
// callbacks into one due list through After, and Tick, which has to be called every frame, runs
// those whose time has come and then advances the ad on screen. A single showing state covers both
// full-screen kinds, so an interstitial and a rewarded video cannot overlap. Open starts an ad,
// and Finish ends it, either from Tick when the time is up or from the screen's close button. The
// mode decides whether loads fill and whether shows fail.
const AdError NO_FILL{509, "No ads to show (house ads: no fill)"};
const AdError SHOW_FAILED{510, "The ad failed to show (house ads: failure mode)"};
const AdError NOT_READY{520, "No ad is ready to show"};

std::string_view ModeName(HouseAdAgent::Mode mode) {
    switch (mode) {
        case HouseAdAgent::Mode::Fill:
            return "fill";
        case HouseAdAgent::Mode::None:
            return "none";
        case HouseAdAgent::Mode::Fail:
            return "fail";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "fill";
}

}  // namespace

// Compares against the same names the log prints, so the two cannot drift apart. The match is
// exact: "none" gives Mode::None, while "None" or an empty text gives nullopt.
std::optional<HouseAdAgent::Mode> HouseAdAgent::ParseMode(std::string_view text) {
    for (Mode mode : {Mode::Fill, Mode::None, Mode::Fail}) {
        if (text == ModeName(mode)) return mode;
    }
    return std::nullopt;
}

HouseAdAgent::HouseAdAgent(Mode mode) : _mode(mode) {}

HouseAdAgent::~HouseAdAgent() = default;

void HouseAdAgent::Init(std::string_view appKey, const std::vector<AdUnit>& adUnits) {
    // The key is an account secret: only whether one was given is recorded.
    Record(fmt::format("init ({} units, {}, mode {})", adUnits.size(),
                       appKey.empty() ? "no app key" : "app key set", ModeName(_mode)));
    // Rewarded videos have no load call of their own, so the first one becomes available from
    // here. Without fill the event is still raised, carrying false.
    After(LOAD_SECONDS, [this] {
        _rewardedAvailable = _mode != Mode::None;
        RewardedVideoAvailabilityChanged.Invoke(_rewardedAvailable);
    });
}

void HouseAdAgent::SetDynamicUserId(std::string_view id) {
    Record(fmt::format("dynamic user id {}", id));
}

void HouseAdAgent::OnApplicationPause(bool paused) {
    Record(paused ? "application paused" : "application resumed");
}

void HouseAdAgent::ShowRewardedVideo(std::string_view placementName) {
    Record(fmt::format("show rewarded video '{}'", placementName));
    if (_showing != Showing::None || !_rewardedAvailable) {
        After(0.0, [this] { RewardedVideoAdShowFailed.Invoke(NOT_READY); });
        return;
    }
    // Availability is left set in this mode, so each later attempt fails the same way instead of
    // turning into NOT_READY.
    if (_mode == Mode::Fail) {
        After(0.0, [this] { RewardedVideoAdShowFailed.Invoke(SHOW_FAILED); });
        return;
    }
    // Cleared at once, not in the queued call, so a second show in the same frame is already
    // refused.
    _rewardedAvailable = false;
    Open(Showing::RewardedVideo, placementName);
    After(0.0, [this] {
        RewardedVideoAvailabilityChanged.Invoke(false);
        RewardedVideoAdOpened.Invoke();
        RewardedVideoAdStarted.Invoke();
    });
}

void HouseAdAgent::LoadInterstitial() {
    Record("load interstitial");
    // A repeated call during a load joins the running one, and both get a single result event.
    if (_interstitialLoading) return;
    _interstitialLoading = true;
    After(LOAD_SECONDS, [this] {
        _interstitialLoading = false;
        // Fail mode passes this check: its interstitial loads normally and fails only when shown.
        if (_mode == Mode::None) {
            InterstitialAdLoadFailed.Invoke(NO_FILL);
            return;
        }
        _interstitialReady = true;
        InterstitialAdReady.Invoke();
    });
}

void HouseAdAgent::ShowInterstitial(std::string_view placementName) {
    Record(fmt::format("show interstitial '{}'", placementName));
    if (_showing != Showing::None || !_interstitialReady) {
        After(0.0, [this] { InterstitialAdShowFailed.Invoke(NOT_READY); });
        return;
    }
    // Used up before the mode is checked, so a failed show also needs a new LoadInterstitial,
    // unlike a failed rewarded video.
    _interstitialReady = false;
    if (_mode == Mode::Fail) {
        After(0.0, [this] { InterstitialAdShowFailed.Invoke(SHOW_FAILED); });
        return;
    }
    Open(Showing::Interstitial, placementName);
    After(0.0, [this] {
        InterstitialAdOpened.Invoke();
        InterstitialAdShowSucceeded.Invoke();
    });
}

void HouseAdAgent::LoadBanner(BannerSize, BannerPosition position, std::string_view placementName) {
    Record(fmt::format("load banner at the {} '{}'", position == BannerPosition::Bottom ? "bottom" : "top",
                       placementName));
    if (_bannerLoading) return;
    _bannerLoading = true;
    After(LOAD_SECONDS, [this] {
        _bannerLoading = false;
        // Fail counts as no fill here, because a banner has no separate show step that could
        // report a failure.
        if (_mode != Mode::Fill) {
            BannerAdLoadFailed.Invoke(NO_FILL);
            return;
        }
        // Assigning the new screen destroys any banner that was loaded before.
        _banner = std::make_unique<HouseAdScreen>(HouseAdScreen::Layout::Banner, "HouseAdBanner",
                                                  "Tower Runner - house banner", nullptr);
        BannerAdLoaded.Invoke();
    });
}

void HouseAdAgent::DisplayBanner() {
    Record("display banner");
    if (_banner) _banner->SetVisible(true);
}

void HouseAdAgent::HideBanner() {
    Record("hide banner");
    if (_banner) _banner->SetVisible(false);
}

void HouseAdAgent::DestroyBanner() {
    Record("destroy banner");
    _banner.reset();
}

void HouseAdAgent::Tick() {
    const double now = Time::RealTimePrecise();
    // Due calls are moved out before any of them runs, because a handler may load or show again
    // and so push into _due, which would invalidate the iterator. What a handler adds waits for
    // the next Tick. Calls due together run in the order they were queued, not by their times.
    std::vector<Due> ready;
    for (auto it = _due.begin(); it != _due.end();) {
        if (it->at <= now) {
            ready.push_back(std::move(*it));
            it = _due.erase(it);
        } else {
            ++it;
        }
    }
    for (Due& due : ready) due.call();
    if (_showing == Showing::None) return;
    // Must come before Finish, which destroys _screen. With 2.4 seconds left the label reads 3.
    _screen->ShowCountdown(_showEnds - now);
    if (now >= _showEnds) Finish(true);
}

void HouseAdAgent::After(double seconds, std::function<void()> call) {
    // A zero delay still waits for the next frame's start.
    const double at = Time::RealTimePrecise() + std::max(seconds, 1e-9);
    _due.push_back({at, std::move(call)});
}

void HouseAdAgent::Record(std::string line) {
    Debug::Log("HouseAds: " + line);
    _history.push_back(std::move(line));
}

void HouseAdAgent::Open(Showing what, std::string_view placementName) {
    _showing = what;
    // Copied, because the name is needed again in Finish, long after the caller's view may have
    // ended.
    _placementName = placementName;
    _showEnds = Time::RealTimePrecise() + SHOW_SECONDS;
    const bool rewarded = what == Showing::RewardedVideo;
    _screen = std::make_unique<HouseAdScreen>(
        HouseAdScreen::Layout::FullScreen, rewarded ? "HouseAdRewardedVideo" : "HouseAdInterstitial",
        rewarded ? "Rewarded video" : "Advertisement", [this] { Finish(false); });
    _screen->ShowCountdown(SHOW_SECONDS);
}

void HouseAdAgent::Finish(bool completed) {
    if (_showing == Showing::None) return;
    // The state is cleared before any event is raised, so a handler may show the next ad straight
    // away and a second Finish returns at the top.
    const Showing finished = std::exchange(_showing, Showing::None);
    _screen.reset();
    Record(completed ? "ad watched to the end" : "ad closed early");
    if (finished == Showing::Interstitial) {
        InterstitialAdClosed.Invoke();
        return;
    }
    if (completed) {
        RewardedVideoAdEnded.Invoke();
        // The reward comes after Ended and before Closed, and only for a completed video. An empty
        // placement name is reported as "DefaultRewardedVideo".
        RewardedVideoAdRewarded.Invoke(
            {_placementName.empty() ? "DefaultRewardedVideo" : _placementName, "Reward", 1});
    }
    RewardedVideoAdClosed.Invoke();
    // The next video is available half a second after the close. No mode check is needed, since
    // only Fill lets a rewarded video open.
    After(LOAD_SECONDS, [this] {
        _rewardedAvailable = true;
        RewardedVideoAvailabilityChanged.Invoke(true);
    });
}

}  // namespace Engine
