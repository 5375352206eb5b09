// The settings screen: holds no settings itself, passes injected readers and writers to its pane.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "shell/screens/settings/ISettingPane.h"

namespace UITemplate {

// Actions may be set before or after the screen has found its pane: either way they reach it.
class UISettings final : public Engine::Component {
  public:
    using Read = Scripts::Setting::ISettingPane::Read;
    using Write = Scripts::Setting::ISettingPane::Write;

    void SetSoundSettingAction(Read read, Write write);
    void SetVibrateSettingAction(Read read, Write write);
    void SetRestoreAction(std::function<void()> action);
    void SetFlowEndAction(std::function<void()> action) { _flowEndAction = std::move(action); }

    void Initialize() { GetGameObject().SetActive(false); }
    void Activate();
    // Hides the screen, then runs the flow-end action when one is set.
    void Close();

    Scripts::Setting::ISettingPane* SettingPane() const;

  protected:
    void Awake() override;

  private:
    Engine::Handle<Engine::Component> _settingPane;
    Read _readSoundAction;
    Read _readVibrateAction;
    Write _writeSoundAction;
    Write _writeVibrateAction;
    std::function<void()> _restoreAction;
    std::function<void()> _flowEndAction;
};

}  // namespace UITemplate
