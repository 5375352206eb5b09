// The in-run screen.
#include "shell/screens/main/UIMain.h"

#include "platform/core/GameObject.h"

namespace UITemplate {

void UIMain::ShowCoin(int coin) {
    if (auto* view = _coinView.Get()) view->Output(static_cast<float>(coin));
}

void UIMain::ShowProgress(Scripts::General::Progress01 percent) {
    if (auto* gauge = _gauge.Get()) gauge->Output(percent);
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
