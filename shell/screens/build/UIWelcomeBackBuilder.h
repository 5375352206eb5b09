// Builds the welcome-back screen's scene objects under a canvas.
#pragma once

#include "platform/core/GameObject.h"
#include "shell/screens/welcome/UIWelcomeBack.h"

namespace UITemplate::Build {

class UIWelcomeBackBuilder {
  public:
    static UIWelcomeBack& Build(Engine::GameObject& canvas);
};

}  // namespace UITemplate::Build
