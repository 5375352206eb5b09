// Builds the retry screen's scene objects under a canvas.
#pragma once

#include "platform/core/GameObject.h"
#include "shell/screens/retry/UIRetry.h"

namespace UITemplate::Build {

class UIRetryBuilder {
  public:
    static UIRetry& Build(Engine::GameObject& canvas);
};

}  // namespace UITemplate::Build
