// Gives the advertisement manager the toast for its messages.
#include "shell/screens/dialog/AdsSystemMessageLink.h"

#include "services/ads/AdsManager.h"
#include "shell/screens/dialog/SystemMessage.h"

namespace HXUL::Utils {

void AdsSystemMessageLink::Start() {
    StartRoutine(Link());
}

Engine::Routine AdsSystemMessageLink::Link() {
    using HXUL::Manager::AdsManager;
    // Named, not a temporary: g++ 12 destroys a co_await's temporaries twice when a waiting routine is
    // stopped.
    auto managerExists = Engine::WaitUntil([] { return AdsManager::Inst() != nullptr; });
    co_await managerExists;
    AdsManager::Inst()->SetSystemMessageAction(
        [](const std::string& message, float showSeconds, float fadeSeconds, float backgroundAlpha) {
            SystemMessage::Start(message, showSeconds, fadeSeconds, backgroundAlpha);
        });
}

}  // namespace HXUL::Utils
