// Builds the title screen's scene objects under a canvas.
#pragma once

#include "platform/core/GameObject.h"
#include "shell/screens/title/UITitle.h"

namespace UITemplate::Build {

class UITitleBuilder {
  public:
    static constexpr int MARKER_COUNT = 5;

    static UITitle& Build(Engine::GameObject& canvas);
};

}  // namespace UITemplate::Build
