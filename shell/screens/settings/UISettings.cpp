// The settings screen.
#include "shell/screens/settings/UISettings.h"

#include "platform/core/GameObject.h"

namespace UITemplate {

using Scripts::Setting::ISettingPane;

// Finds the settings pane among the object's children and hands it the stored actions. Each setter
// keeps its action in the screen and also forwards it when a pane is known, so Awake can deliver
// whatever was set earlier. Closing from the pane comes back to Close, which hides the screen and
// reports the end of the flow.
void UISettings::Awake() {
    for (Engine::Component* component : GetGameObject().GetComponentsInChildren<Engine::Component>(true)) {
        if (dynamic_cast<ISettingPane*>(component) != nullptr) {
            // The first match wins, and a second pane would stay unwired. It is kept as a
            // component handle, so SettingPane casts back to the interface on each use.
            _settingPane = component;
            break;
        }
    }
    ISettingPane* pane = SettingPane();
    if (pane == nullptr) return;
    pane->SetCloseAction([this] { Close(); });
    pane->SetSoundSettingAction(_readSoundAction, _writeSoundAction);
    pane->SetVibrateSettingAction(_readVibrateAction, _writeVibrateAction);
    // Passed on only when set, since a BasicTypePane logs a warning on any call to this setter.
    if (_restoreAction) pane->SetRestoreAction(_restoreAction);
}

void UISettings::SetSoundSettingAction(Read read, Write write) {
    _readSoundAction = std::move(read);
    _writeSoundAction = std::move(write);
    if (ISettingPane* pane = SettingPane()) pane->SetSoundSettingAction(_readSoundAction, _writeSoundAction);
}

void UISettings::SetVibrateSettingAction(Read read, Write write) {
    _readVibrateAction = std::move(read);
    _writeVibrateAction = std::move(write);
    if (ISettingPane* pane = SettingPane())
        pane->SetVibrateSettingAction(_readVibrateAction, _writeVibrateAction);
}

void UISettings::SetRestoreAction(std::function<void()> action) {
    _restoreAction = std::move(action);
    if (ISettingPane* pane = SettingPane()) pane->SetRestoreAction(_restoreAction);
}

void UISettings::Activate() {
    GetGameObject().SetActive(true);
    // The switches are redrawn at each opening.
    if (ISettingPane* pane = SettingPane()) pane->Refresh();
}

void UISettings::Close() {
    GetGameObject().SetActive(false);
    if (_flowEndAction) _flowEndAction();
}

ISettingPane* UISettings::SettingPane() const {
    return dynamic_cast<ISettingPane*>(_settingPane.Get());
}

}  // namespace UITemplate
