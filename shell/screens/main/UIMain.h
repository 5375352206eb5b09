// The in-run screen: coins, the run's progress gauge and the level.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "shell/screens/general/CoinView.h"
#include "shell/screens/general/LevelView.h"
#include "shell/screens/general/ProgressLinearGauge.h"

namespace UITemplate {

class UIMain final : public Engine::Component {
  public:
    struct Refs {
        Scripts::General::CoinView* coinView = nullptr;
        Scripts::General::ProgressLinearGauge* gauge = nullptr;
        Scripts::General::LevelView* levelView = nullptr;
    };

    UIMain() = default;
    explicit UIMain(const Refs& refs)
        : _coinView(refs.coinView), _gauge(refs.gauge), _levelView(refs.levelView) {}

    // Hides the screen, and its progress gauge until the first ShowProgress.
    void Initialize();
    void ShowCoin(int coin);
    void ShowProgress(Scripts::General::Progress01 percent);
    void ShowLevel(int level);
    void Activate();
    void Close();

    // Where other components place themselves next to the coins; null without a coin display.
    Engine::Transform* CoinViewTransform() const;

  private:
    Engine::Handle<Scripts::General::CoinView> _coinView;
    Engine::Handle<Scripts::General::ProgressLinearGauge> _gauge;
    Engine::Handle<Scripts::General::LevelView> _levelView;
};

}  // namespace UITemplate
