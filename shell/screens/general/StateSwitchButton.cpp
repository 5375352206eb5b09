// An on/off switch over injected read and write actions.
#include "shell/screens/general/StateSwitchButton.h"

#include "platform/core/GameObject.h"

namespace UITemplate::Scripts::General {

// Drives a two-image switch whose state lives outside it, behind the reader and writer set here.
// Awake hooks up the click; a click writes the opposite of the state just read, then redraws.
// Setting the actions draws nothing, so Refresh has to follow to show the initial state.
void StateSwitchButton::SetActions(ReadState read, SwitchState write) {
    _readStateAction = std::move(read);
    _switchStateAction = std::move(write);
}

void StateSwitchButton::Refresh() {
    if (_readStateAction) Draw(_readStateAction());
}

void StateSwitchButton::Awake() {
    if (Engine::Button* button = _button.Get()) button->OnClick().Add(*this, [this] { OnClick(); });
}

void StateSwitchButton::OnClick() {
    if (!_readStateAction || !_switchStateAction) return;
    _switchStateAction(!_readStateAction());
    // Read again instead of reusing the written value, so the images follow what the writer really
    // stored.
    Draw(_readStateAction());
}

void StateSwitchButton::Draw(bool state) {
    if (Engine::Image* on = _onImage.Get()) on->GetGameObject().SetActive(state);
    if (Engine::Image* off = _offImage.Get()) off->GetGameObject().SetActive(!state);
}

}  // namespace UITemplate::Scripts::General
