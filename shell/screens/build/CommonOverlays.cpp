// Builds the process-wide toast and dialog.
#include "shell/screens/build/CommonOverlays.h"

#include "platform/core/Runtime.h"
#include "shell/screens/build/CommonDialogBuilder.h"
#include "shell/screens/build/SystemMessageBuilder.h"
#include "shell/screens/dialog/AdsSystemMessageLink.h"

namespace UITemplate::Build {

// Builds the toast first, puts the advertisement link on its object, then builds the dialog, and
// marks both to survive scene loads. Each call makes a new pair, because nothing here looks for an
// earlier one.
void CommonOverlays::Build() {
    HXUL::Utils::SystemMessage& toast = SystemMessageBuilder::Build();
    toast.GetGameObject().AddComponent<HXUL::Utils::AdsSystemMessageLink>();
    Engine::DontDestroyOnLoad(toast.GetGameObject());
    Engine::DontDestroyOnLoad(CommonDialogBuilder::Build().GetGameObject());
}

}  // namespace UITemplate::Build
