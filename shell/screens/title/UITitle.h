// The title screen: coins, stage number, progress, the settings control and the start control.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "shell/screens/general/CoinView.h"
#include "shell/screens/general/LevelView.h"
#include "shell/screens/title/IGameBeginInteraction.h"
#include "shell/screens/title/ProgressGaugeView.h"
#include "shell/screens/title/ProgressPointView.h"

namespace UITemplate {

class UITitle final : public Engine::Component {
  public:
    // What the screen's builder made; absent pieces stay null.
    struct Refs {
        Scripts::General::CoinView* coinView = nullptr;
        Scripts::General::LevelView* levelView = nullptr;
        Parts::Scripts::Title::Progress::ProgressPointView* progressPointView = nullptr;
        Parts::Scripts::Title::Progress::ProgressGaugeView* progressGaugeView = nullptr;
        Engine::Button* settingButton = nullptr;
        Engine::Button* skinButton = nullptr;
        Engine::Button* noAdsButton = nullptr;
        Engine::Button* startButton = nullptr;
    };

    UITitle() = default;
    explicit UITitle(const Refs& refs);

    // Initialises the markers, finds the start control among the children and hides the screen.
    void Initialize();
    // Adds the callback to the start control's event; without a start control nothing happens.
    void RegisterGameBeginCallback(std::function<void()> callback);
    void Refresh() {}
    void Activate();
    void Close();

    Scripts::General::CoinView* CoinView() const { return _coinView.Get(); }
    Scripts::General::LevelView* LevelView() const { return _levelView.Get(); }
    Parts::Scripts::Title::Progress::ProgressPointView* ProgressPointView() const {
        return _progressPointView.Get();
    }
    Parts::Scripts::Title::Progress::ProgressGaugeView* ProgressGaugeView() const {
        return _progressGaugeView.Get();
    }
    Engine::Button* SettingButton() const { return _settingButton.Get(); }
    Engine::Button* SkinButton() const { return _skinButton.Get(); }
    Engine::Button* NoAdsButton() const { return _noAdsButton.Get(); }
    Engine::Button* StartButton() const { return _startButton.Get(); }

  private:
    Parts::Scripts::Title::Interact::IGameBeginInteraction* GameBeginInteraction() const;

    Engine::Handle<Scripts::General::CoinView> _coinView;
    Engine::Handle<Scripts::General::LevelView> _levelView;
    Engine::Handle<Parts::Scripts::Title::Progress::ProgressPointView> _progressPointView;
    Engine::Handle<Parts::Scripts::Title::Progress::ProgressGaugeView> _progressGaugeView;
    Engine::Handle<Engine::Button> _settingButton;
    Engine::Handle<Engine::Button> _skinButton;
    Engine::Handle<Engine::Button> _noAdsButton;
    Engine::Handle<Engine::Button> _startButton;
    // The component that is the start control.
    Engine::Handle<Engine::Component> _gameBeginInteraction;
};

}  // namespace UITemplate
