// Builds the in-run screen's scene objects under a canvas.
#pragma once

#include "platform/core/GameObject.h"
#include "shell/screens/main/UIMain.h"

namespace UITemplate::Build {

class UIMainBuilder {
  public:
    static UIMain& Build(Engine::GameObject& canvas);
};

}  // namespace UITemplate::Build
