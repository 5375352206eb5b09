// A settings pane with a restore button.
#include "shell/screens/settings/RestoreTypePane.h"

#include "shell/screens/general/CurrentActionButton.h"

namespace UITemplate::Scripts::Setting {

void RestoreTypePane::SetRestoreAction(std::function<void()> action) {
    _restoreAction = std::move(action);
    if (!_restoreAttached) {
        General::CurrentActionButton::Attach(_restoreButton.Get(), *this, _restoreAction);
        _restoreAttached = true;
    }
}

}  // namespace UITemplate::Scripts::Setting
