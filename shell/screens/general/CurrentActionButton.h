// Attaches a button to whatever handler a screen's current flow has put in place.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace UITemplate::Scripts::General {

class CurrentActionButton {
  public:
    // The click runs the handler that current holds at that moment, or nothing while it is empty; the
    // subscription ends with owner, which must also own current.
    static void Attach(Engine::Button* button, const Engine::Component& owner,
                       const std::function<void()>& current) {
        if (button == nullptr) return;
        button->OnClick().Add(owner, [&current] {
            if (current) current();
        });
    }
};

}  // namespace UITemplate::Scripts::General
