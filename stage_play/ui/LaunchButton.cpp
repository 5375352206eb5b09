// The launch button's count and off state.
#include "stage_play/ui/LaunchButton.h"

#include <string>

#include "platform/core/GameObject.h"

namespace Assets::MainGame::UI {

// Connects an action to the button's clicks and shows the remaining count, switching the button
// off when nothing is left.
void LaunchButton::Set(std::function<void()> action, int amount) {
    _btn = GetGameObject().GetComponent<Engine::Button>();
    if (_btn) _btn->OnClick().Add(*this, std::move(action));
    // Has to follow the lookup of _btn, because an amount of 0 disables the button at once.
    SetAmount(amount);
}

void LaunchButton::SetAmount(int amount) {
    if (_txtAmount) _txtAmount->SetText(std::to_string(amount));
    if (amount > 0) return;
    Off();
    // The off image alone would not stop clicks.
    if (_btn) _btn->SetInteractable(false);
}

void LaunchButton::Off() {
    if (_imgOff) _imgOff->GetGameObject().SetActive(true);
}

void LaunchButton::RemapReferences(const Engine::CloneMap& map) {
    _txtAmount.Remap(map);
    _imgOff.Remap(map);
    _btn.Remap(map);
}

}  // namespace Assets::MainGame::UI
