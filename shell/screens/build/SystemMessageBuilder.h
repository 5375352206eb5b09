// Builds the toast and the message manager on a canvas of their own, above everything else.
#pragma once

#include "platform/core/GameObject.h"
#include "shell/screens/dialog/SystemMessage.h"

namespace UITemplate::Build {

class SystemMessageBuilder {
  public:
    static constexpr int SORTING_ORDER = 100;
    // How long a manager's message rises before it removes itself.
    static constexpr float MESSAGE_SECONDS = 1.5f;

    // The root object holds the toast and the message manager; the toast is hidden on its first frame.
    static HXUL::Utils::SystemMessage& Build();
};

}  // namespace UITemplate::Build
