// The in-run screen.
#include "shell/screens/main/UIMain.h"

#include "platform/core/GameObject.h"

namespace UITemplate {

void UIMain::ShowCoin(int coin) {
    if (auto* view = _coinView.Get()) view->Output(static_cast<float>(coin));
}

void UIMain::Initialize() {
    Close();
    // An empty gauge that never fills reads as broken: the gauge shows once there is a progress to show.
    if (auto* gauge = _gauge.Get()) gauge->GetGameObject().SetActive(false);
}

void UIMain::ShowProgress(Scripts::General::Progress01 percent) {
    auto* gauge = _gauge.Get();
    if (gauge == nullptr) return;
    gauge->GetGameObject().SetActive(true);
    gauge->Output(percent);
}

void UIMain::ShowLevel(int level) {
    if (auto* view = _levelView.Get()) view->Output(static_cast<float>(level));
}

void UIMain::Activate() {
    GetGameObject().SetActive(true);
}

void UIMain::Close() {
    GetGameObject().SetActive(false);
}

Engine::Transform* UIMain::CoinViewTransform() const {
    auto* view = _coinView.Get();
    return view != nullptr ? &view->GetTransform() : nullptr;
}

}  // namespace UITemplate
