// A settings pane with sound and vibration switches and a close button.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "shell/screens/general/StateSwitchButton.h"
#include "shell/screens/settings/ISettingPane.h"

namespace UITemplate::Scripts::Setting {

// Implements the pane interface for a layout of two switches and a close button, all held through
// handles and supplied at construction. The owning screen pushes its actions in through the
// setters and calls Refresh to redraw. RestoreTypePane derives from it and overrides only the
// restore setter.
class BasicTypePane : public Engine::Component, public ISettingPane {
  public:
    // Either switch may be left null: its setter and Refresh then do nothing for it.
    struct Refs {
        Engine::Button* closeButton = nullptr;
        General::StateSwitchButton* soundButton = nullptr;
        General::StateSwitchButton* vibrateButton = nullptr;
    };

    explicit BasicTypePane(const Refs& refs)
        : _closeButton(refs.closeButton),
          _soundButton(refs.soundButton),
          _vibrateButton(refs.vibrateButton) {}

    void SetCloseAction(std::function<void()> action) override;
    void SetSoundSettingAction(Read read, Write write) override;
    void SetVibrateSettingAction(Read read, Write write) override;
    // This pane has no restore button: warns and keeps nothing.
    void SetRestoreAction(std::function<void()> action) override;
    void Refresh() override;

  private:
    Engine::Handle<Engine::Button> _closeButton;
    Engine::Handle<General::StateSwitchButton> _soundButton;
    Engine::Handle<General::StateSwitchButton> _vibrateButton;
    // Replaced by each SetCloseAction, also after the button has been attached.
    std::function<void()> _closeAction;
    // Turns true at the first SetCloseAction and is never reset.
    bool _closeAttached = false;
};

}  // namespace UITemplate::Scripts::Setting
