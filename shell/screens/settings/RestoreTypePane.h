// A settings pane like the basic one with a restore button as well.
#pragma once

#include "shell/screens/settings/BasicTypePane.h"

namespace UITemplate::Scripts::Setting {

class RestoreTypePane final : public BasicTypePane {
  public:
    RestoreTypePane(const Refs& refs, Engine::Button* restoreButton)
        : BasicTypePane(refs), _restoreButton(restoreButton) {}

    // The restore button runs whichever action is current when it is clicked.
    void SetRestoreAction(std::function<void()> action) override;

  private:
    Engine::Handle<Engine::Button> _restoreButton;
    std::function<void()> _restoreAction;
    bool _restoreAttached = false;
};

}  // namespace UITemplate::Scripts::Setting
