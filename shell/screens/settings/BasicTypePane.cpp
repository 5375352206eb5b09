// A settings pane with sound and vibration switches and a close button.
#include "shell/screens/settings/BasicTypePane.h"

#include "platform/core/Debug.h"
#include "shell/screens/general/CurrentActionButton.h"

namespace UITemplate::Scripts::Setting {

// Stores the close action and passes the sound and vibration accessors on to their switches, which
// Refresh then redraws. The close button is attached on the first call only; later calls just
// replace the stored action, so repeated wiring adds no second handler. A switch absent from the
// scene is skipped.
void BasicTypePane::SetCloseAction(std::function<void()> action) {
    _closeAction = std::move(action);
    if (!_closeAttached) {
        General::CurrentActionButton::Attach(_closeButton.Get(), *this, _closeAction);
        _closeAttached = true;
    }
}

void BasicTypePane::SetSoundSettingAction(Read read, Write write) {
    if (auto* button = _soundButton.Get()) button->SetActions(std::move(read), std::move(write));
}

void BasicTypePane::SetVibrateSettingAction(Read read, Write write) {
    if (auto* button = _vibrateButton.Get()) button->SetActions(std::move(read), std::move(write));
}

void BasicTypePane::SetRestoreAction(std::function<void()>) {
    // The message says that this UI does not support registering a restore action.
    Engine::Debug::LogWarning("このUIはRestoreアクションの登録に対応していません。");
}

void BasicTypePane::Refresh() {
    if (auto* button = _soundButton.Get()) button->Refresh();
    if (auto* button = _vibrateButton.Get()) button->Refresh();
}

}  // namespace UITemplate::Scripts::Setting
